/*
 * Draws the text that a subclass returns from getText, left-aligned and in a skin colour, at a
 * height that follows the interface scale.
 */
#include "modulation/RouteChoice.h"

#include "uikit/look/Fonts.h"

namespace zv
{
RouteChoice::RouteChoice (Controller& editController) : controller (editController)
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void RouteChoice::paint (juce::Graphics& g)
{
    g.setColour (layout->getSkinColour ("ColourWhite"));
    g.setFont (getRowFont (controller.getUIScale()));
    g.drawText (getText(), getLocalBounds(), juce::Justification::centredLeft, true);
}

juce::Font RouteChoice::getRowFont (double uiScale)
{
    // At a scale of 1.5 the height asked for is 24.
    return hwk::Fonts::readable (hwk::Fonts::regular().withHeight ((float) (16.0 * uiScale)));
}
} // namespace zv
