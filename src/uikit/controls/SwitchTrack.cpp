/*
 * Draws a switch from three track pieces and a handle, all scaled by the ratio of the owner's
 * breadth to the pictures' thickness. Spans are worked out along the switch, and one helper turns
 * them into rectangles for either orientation. No position is stored here: the caller passes it to
 * paint.
 */
#include "uikit/controls/SwitchTrack.h"

namespace hwk::UIKit
{
namespace
{
// In pixels of the pictures.
constexpr float thickness = 95.0f, capLength = 39.0f, shadowRoom = 7.0f;
} // namespace

SwitchTrack::SwitchTrack (Orientation trackOrientation, Travel handleTravel)
    : orientation (trackOrientation),
      travel (handleTravel),
      trackStart (isVertical() ? "switch__vert__off__top_png" : "switch__off__left_png"),
      trackMiddle (isVertical() ? "switch__vert__off__mid_png" : "switch__off__mid_png"),
      trackEnd (isVertical() ? "switch__vert__off__bottom_png" : "switch__off__right_png"),
      handle ("switch__knob_png")
{
}

void SwitchTrack::paint (juce::Graphics& g, const juce::Component& owner, float position) const
{
    const auto length = (float) (isVertical() ? owner.getHeight() : owner.getWidth());
    const auto breadth = (float) (isVertical() ? owner.getWidth() : owner.getHeight());
    const auto scale = breadth / thickness;

    const auto between = [&] (float from, float to)
    {
        // On a switch too short for both caps the middle piece gets no length instead of a
        // negative one.
        const auto extent = std::max (to - from, 0.0f);
        return isVertical() ? juce::Rectangle (0.0f, from, breadth, extent)
                            : juce::Rectangle (from, 0.0f, extent, breadth);
    };

    // The pieces meet on whole pixels, which leaves no seam.
    const auto cap = std::round (capLength * scale), end = std::round (length - shadowRoom * scale);
    g.setOpacity (1.0f);
    // At breadth 19 and length 38 the scale is 0.2, cap is 8 and end is 37, so the pieces cover 0
    // to 8, 8 to 29 and 29 to 37.
    trackStart.draw (g, between (0.0f, cap));
    trackMiddle.draw (g, between (cap, end - cap));
    trackEnd.draw (g, between (end - cap, end));

    // y grows downwards, so a vertical position is inverted. In the same example 38 - 87 * 0.2
    // leaves 20.6 pixels of travel.
    const auto moved = (isVertical() ? 1.0f - position : position) * (length - travel.reserved * scale);
    handle.draw (g, between (moved, moved + breadth) + travel.offset * scale);
}

bool SwitchTrack::hitTest (const juce::Component& owner, int x, int y, float endMargin) const
{
    const auto isInside = [] (int coordinate, int extent, float margin)
    {
        const auto share = (float) coordinate / (float) extent;
        return share > margin && 1.0f - margin > share;
    };

    return isVertical() ? isInside (x, owner.getWidth(), 0.15f) && isInside (y, owner.getHeight(), endMargin)
                        : isInside (x, owner.getWidth(), endMargin) && isInside (y, owner.getHeight(), 0.1f);
}
} // namespace hwk::UIKit
