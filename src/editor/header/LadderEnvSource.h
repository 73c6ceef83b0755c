#pragma once

#include "editor/header/ChoiceControl.h"

namespace zv
{
/** Which of the step's envelopes moves the global filter. */
class LadderEnvSource final : public ChoiceControl
{
public:
    LadderEnvSource (juce::AudioProcessorValueTreeState& apvts, const juce::String& parameterID, Controller& document)
        : ChoiceControl (apvts, parameterID, document, choices)
    {
    }

    /** Optional; called whenever the choice has changed. */
    std::function<void (bool hasSource)> onSourceChange;

    bool hasSource() const { return getChoice() != 0; }

    void paint (juce::Graphics& g) override { drawLabelAndValue (g, "Env. Src.:", 11.0f); }

private:
    void choiceChanged() override { juce::NullCheckedInvocation::invoke (onSourceChange, hasSource()); }

    static constexpr Entry choices[] {
        { "Off", "Off" }, { "Amp.", "Amplitude" }, { "Pitch", "Pitch" }, { "Filter", "Filter" }
    };
};
} // namespace zv
