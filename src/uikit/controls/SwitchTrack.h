#pragma once

#include "uikit/controls/SkinnedSlider.h"
#include "uikit/images/Artwork.h"

namespace hwk::UIKit
{
/** The slot and the sliding handle that every switch is drawn with. They scale with the switch's thickness. */
class SwitchTrack
{
public:
    /** Where the handle's picture goes, in its own pixels: its offset when at the left or the top, and the part of
        the switch's length that it does not travel.
    */
    struct Travel
    {
        juce::Point<float> offset;
        float reserved;
    };

    static constexpr Travel horizontalTravel { { -3.0f, 2.0f }, 87.0f };

    SwitchTrack (Orientation, Travel);

    /** Position 0 puts the handle at the left or the bottom, position 1 at the right or the top. */
    void paint (juce::Graphics&, const juce::Component& owner, float position) const;

    /** Whether a point lies on the switch, leaving out the given share of its length at each end. */
    bool hitTest (const juce::Component& owner, int x, int y, float endMargin) const;

    bool isVertical() const { return orientation == Orientation::vertical; }

private:
    Orientation orientation;
    Travel travel;
    Artwork trackStart, trackMiddle, trackEnd, handle;
};
} // namespace hwk::UIKit
