/*
 * Draws a toggle whose text is its index; being on takes precedence over hovering, and a button in
 * neither state gets no fill, only its border and text.
 */
#include "editor/header/OctaveButton.h"

#include "uikit/look/Fonts.h"
#include "uikit/look/Palette.h"

namespace zv
{
OctaveButton::OctaveButton (int index, Controller& documentController)
    : juce::ToggleButton (juce::String (index)), controller (documentController)
{
    // Within one parent, JUCE turns off the other buttons of a group when one is turned on.
    setRadioGroupId (1000);
}

void OctaveButton::paintButton (juce::Graphics& g, bool highlighted, bool)
{
    const auto isOn = getToggleState();

    if (isOn || highlighted)
        g.fillAll (isOn ? hwk::accentColour : layout->getSkinColour ("ColourLFOBackground"));

    g.setColour (layout->getSkinColour ("ColourBlack"));
    g.drawRect (getLocalBounds());

    g.setColour (layout->getSkinColour (isOn ? "ColourBlack" : "ColourWhite"));
    g.setFont (hwk::Fonts::readable (hwk::Fonts::regular().withHeight (15.0f * (float) controller.getUIScale())));
    g.drawText (getButtonText(), getLocalBounds(), juce::Justification::centred);
}
} // namespace zv
