/*
 * Keeps the state in the button's toggle state and leaves drawing and hit testing to the track,
 * which sees it as position 0 or 1.
 */
#include "uikit/controls/Switch.h"

namespace hwk::UIKit
{
namespace
{
constexpr SwitchTrack::Travel verticalTravel { { 4.0f, -2.0f }, 87.0f };
} // namespace

Switch::Switch (Orientation orientation)
    : Button ({}),
      track (orientation, orientation == Orientation::vertical ? verticalTravel : SwitchTrack::horizontalTravel)
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void Switch::mouseUp (const juce::MouseEvent& event)
{
    if (isEnabled() && event.mods.isLeftButtonDown())
        setToggleState (! getToggleState(), juce::sendNotificationSync);
}

bool Switch::hitTest (int x, int y)
{
    // A horizontal switch 100 pixels long takes x from 4 to 96.
    return track.hitTest (*this, x, y, track.isVertical() ? 0.1f : 0.0333f);
}

void Switch::paintButton (juce::Graphics& g, bool, bool)
{
    track.paint (g, *this, getToggleState() ? 1.0f : 0.0f);
}
} // namespace hwk::UIKit
