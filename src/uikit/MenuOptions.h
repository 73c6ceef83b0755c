#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace hwk
{
/** Options for a menu at the mouse, inside the plug-in window that holds the widget.
    The menu counts as dismissed if the widget is deleted while it is open.
*/
juce::PopupMenu::Options makePopupMenuOptions (juce::Component& widget);

/** The same, with the widget as the menu's target, so that a second click on it only closes the menu. */
juce::PopupMenu::Options makeDropdownMenuOptions (juce::Component& widget);
} // namespace hwk
