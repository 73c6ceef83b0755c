/*
 * Supplies the entries and the label for a ChoiceControl, which does the rest.
 */
#pragma once

#include "editor/header/ChoiceControl.h"

namespace zv
{
/** The order in which the arpeggiator plays the held notes. */
class ArpMode final : public ChoiceControl
{
public:
    ArpMode (juce::AudioProcessorValueTreeState& apvts, const juce::String& parameterID, Controller& document)
        : ChoiceControl (apvts, parameterID, document, choices)
    {
    }

    void paint (juce::Graphics& g) override { drawLabelAndValue (g, "Arp. Mode:", 13.0f); }

private:
    // The position is the parameter's value, so the order must match the parameter's: "Down" is 2
    // and "Random" is 5. Reordering would make the menu write the wrong mode.
    static constexpr Entry choices[] { { "Off", "Off" },           { "Up", "Up" },
                                       { "Down", "Down" },         { "Up/Down", "Up/Down" },
                                       { "Up/Down2", "Up/Down2" }, { "Random", "Random" } };
};
} // namespace zv
