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

/** Draws the menus that open inside a window at a scale of its own, 1 being the look's own size. */
void setMenuScale (juce::Component& window, float scale);

/** The scale of the window that a menu opens in; 1 outside any that has one. */
float getMenuScale (const juce::PopupMenu::Options&);
} // namespace hwk
