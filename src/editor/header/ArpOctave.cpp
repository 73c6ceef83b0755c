#include "editor/header/ArpOctave.h"

namespace zv
{
ArpOctave::ArpOctave (juce::AudioProcessorValueTreeState& apvts, const juce::String& parameterID,
                      Controller& controller)
    : AttachedControlBase (apvts, parameterID)
{
    setComponentID (parameterID);

    for (int octave = 0; octave < numButtons; ++octave)
    {
        auto* button = buttons.add (std::make_unique<OctaveButton> (octave, controller));
        addAndMakeVisible (button);

        // The radio group also reports a click for the button that it turns off.
        button->onClick = [this, button, octave]
        {
            if (button->getToggleState())
                writeValue ((float) octave);
        };
    }

    showLatestValue();
}

void ArpOctave::setValue (float value)
{
    if (auto* button = buttons[(int) value])
        button->setToggleState (true, juce::dontSendNotification);
}

void ArpOctave::resized()
{
    const auto buttonWidth = (getWidth() + numButtons - 1) / numButtons;
    auto area = getLocalBounds();

    // Neighbours overlap by a pixel, so that they share their border line.
    for (int i = 0; i < numButtons; ++i)
        buttons[i]->setBounds (area.removeFromLeft (buttonWidth).translated (-i, 0));
}
} // namespace zv
