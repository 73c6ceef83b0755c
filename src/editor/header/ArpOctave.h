#pragma once

#include "editor/header/AttachedControlBase.h"
#include "editor/header/OctaveButton.h"

namespace zv
{
/** The arpeggiator's octave range, as a row of four buttons. Message thread. */
class ArpOctave final : public juce::Component, private AttachedControlBase
{
public:
    ArpOctave (juce::AudioProcessorValueTreeState&, const juce::String& parameterID, Controller&);

    void resized() override;

private:
    static constexpr int numButtons = 4;

    void setValue (float value) override;

    juce::OwnedArray<OctaveButton> buttons;
};
} // namespace zv
