#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** What the host needs of the window system beyond JUCE. Message thread. */
namespace zv::host
{
/** Makes an X server that has no window manager fit for JUCE's windows. Call it before JUCE first uses the display.

    JUCE sets window properties whose names only a window manager would have registered, and Xlib ends the process
    over an unknown name.
*/
void prepareBareDisplay();

/** What a window shows, with the windows embedded in it. Null unless all of it is on the screen. */
juce::Image pictureOfWindow (const juce::ComponentPeer&);
} // namespace zv::host
