/*
 * Replaces the base class's mouse handling, so that a press and a release each set the toggle
 * state, which selects the picture.
 */
#include "uikit/controls/PushButton.h"

namespace hwk::UIKit
{
void PushButton::mouseDown (const juce::MouseEvent&)
{
    if (isEnabled())
        setToggleState (true, juce::sendNotificationSync);
}

void PushButton::mouseUp (const juce::MouseEvent&)
{
    setToggleState (false, juce::sendNotificationSync);
}

const Artwork& PushButton::getPicture (bool) const
{
    return getToggleState() ? downImage : upImage;
}
} // namespace hwk::UIKit
