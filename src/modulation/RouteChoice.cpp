#include "modulation/RouteChoice.h"

namespace zv
{
RouteChoice::RouteChoice (Controller& editController, float unscaledFontHeight)
    : controller (editController), fontHeight (unscaledFontHeight)
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void RouteChoice::paint (juce::Graphics& g)
{
    g.setColour (layout->getSkinColour ("ColourWhite"));
    g.setFont (fontHeight * (float) controller.getUIScale());
    g.drawText (getText(), getLocalBounds(), juce::Justification::centredLeft, true);
}
} // namespace zv
