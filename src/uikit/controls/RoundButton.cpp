/*
 * Draws the subclass's picture and accepts clicks only inside a circle about its centre.
 */
#include "uikit/controls/RoundButton.h"

namespace hwk::UIKit
{
RoundButton::RoundButton() : Button ({})
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

bool RoundButton::hitTest (int x, int y)
{
    const auto centre = getSide() / 2;
    // For a side of 90, PushButton's radius is 30: at mid-height x 74 hits, 75 misses.
    return juce::Point (x - centre, y - centre).toFloat().getDistanceFromOrigin() < getHitRadius (getSide());
}

void RoundButton::paintButton (juce::Graphics& g, bool, bool down)
{
    g.setOpacity (1.0f);
    getPicture (down).draw (g, juce::Rectangle (getSide(), getSide()).toFloat());
}
} // namespace hwk::UIKit
