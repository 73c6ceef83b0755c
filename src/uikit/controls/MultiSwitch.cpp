/*
 * Leaves painting and hit tests to a SwitchTrack, which gets the slider's value as a proportion.
 */
#include "uikit/controls/MultiSwitch.h"

namespace hwk::UIKit
{
namespace
{
constexpr SwitchTrack::Travel verticalStepsTravel { { 4.0f, -3.0f }, 83.0f };
} // namespace

// Only the vertical form uses the travel above; the horizontal one takes the travel that
// SwitchTrack supplies.
MultiSwitch::MultiSwitch (Orientation orientation)
    : SkinnedSlider (orientation),
      track (orientation, orientation == Orientation::vertical ? verticalStepsTravel : SwitchTrack::horizontalTravel)
{
}

bool MultiSwitch::hitTest (int x, int y)
{
    return track.hitTest (*this, x, y, track.isVertical() ? 0.0333f : 0.1f);
}

void MultiSwitch::paint (juce::Graphics& g)
{
    track.paint (g, *this, getProportion());
}
} // namespace hwk::UIKit
