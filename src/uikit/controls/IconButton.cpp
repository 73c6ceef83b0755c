/*
 * Flips the toggle state on a left release and picks the picture from the enabled, toggle and
 * pressed states.
 */
#include "uikit/controls/IconButton.h"

namespace hwk::UIKit
{
void IconButton::mouseDown (const juce::MouseEvent& event)
{
    if (! event.mods.isLeftButtonDown())
        setState (buttonNormal);
}

void IconButton::mouseUp (const juce::MouseEvent& event)
{
    setState (buttonNormal);

    // The synchronous notification reaches a parameter attachment before this call returns.
    if (toggleable && isEnabled() && event.mods.isLeftButtonDown())
        setToggleState (! getToggleState(), juce::sendNotificationSync);
}

const Artwork& IconButton::getPicture (bool down) const
{
    // A disabled button looks off even while its toggle state is on.
    if (! isEnabled())
        return offImage;

    if (getToggleState())
        return down ? onDownImage : onImage;

    return down ? offDownImage : offImage;
}
} // namespace hwk::UIKit
