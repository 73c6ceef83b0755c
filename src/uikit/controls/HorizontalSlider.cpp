/*
 * Paints a track of two end caps and a middle, then the thumb over it, scaled so that the thumb is
 * as tall as the component.
 */
#include "uikit/controls/HorizontalSlider.h"

namespace hwk::UIKit
{
void HorizontalSlider::paint (juce::Graphics& g)
{
    if (thumb.getHeight() == 0)
        return;

    const auto scale = (float) getHeight() / (float) thumb.getHeight();
    const auto thumbWidth = (float) thumb.getWidth() * scale;
    const auto cap = (int) ((float) trackStart.getWidth() * scale);
    // Puts the caps just outside the travel of the thumb's centre: a thumb 40 wide and caps of 6
    // give an inset of 14, so the middle starts at 20.
    const auto inset = (int) (0.5f * thumbWidth) - cap;

    auto track = getLocalBounds().withSizeKeepingCentre (std::max (getWidth() - 2 * inset, 0), cap);
    g.setOpacity (1.0f);
    trackStart.draw (g, track.removeFromLeft (cap).toFloat());
    trackEnd.draw (g, track.removeFromRight (cap).toFloat());
    trackMiddle.draw (g, track.toFloat());

    const auto x = (int) (((float) getWidth() - thumbWidth) * getProportion());
    thumb.draw (g, juce::Rectangle (x, 0, (int) thumbWidth, getHeight()).toFloat());
}
} // namespace hwk::UIKit
