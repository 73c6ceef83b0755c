#include "modulation/RouteChoice.h"

namespace zv
{
RouteChoice::RouteChoice (Controller& editController, float unscaledFontHeight)
    : controller (editController), fontHeight (unscaledFontHeight)
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void RouteChoice::mouseUp (const juce::MouseEvent& event)
{
    if (event.mods.isLeftButtonDown())
        juce::NullCheckedInvocation::invoke (onClick);
}

void RouteChoice::paint (juce::Graphics& g)
{
    g.setColour (layout->getSkinColour ("ColourWhite"));
    g.setFont (fontHeight * (float) controller.getUIScale());
    g.drawText (getText(), getLocalBounds(), juce::Justification::centredLeft, true);
}
} // namespace zv
