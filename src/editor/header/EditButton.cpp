/*
 * Paints a bordered box with centred text in one pass; hovering swaps both the fill and the text
 * colour, so black text goes with the accent colour and white text with the surface colour.
 */
#include "editor/header/EditButton.h"

#include "uikit/look/Fonts.h"
#include "uikit/look/Palette.h"

namespace zv
{
void EditButton::paint (juce::Graphics& g)
{
    g.fillAll (isMouseOver() ? hwk::accentColour : hwk::surfaceColour);

    g.setColour (layout->getSkinColour ("ColourUILines"));
    g.drawRect (getLocalBounds());

    g.setColour (isMouseOver() ? juce::Colours::black : juce::Colours::white);
    g.setFont (hwk::Fonts::readable (hwk::Fonts::regular().withHeight (16.0f * (float) controller.getUIScale())));
    g.drawText ("Edit", getLocalBounds(), juce::Justification::centred);
}
} // namespace zv
