#pragma once

#include "skin/LayoutHelperWrapper.h"

namespace zv
{
/** Draws the window's fixed texts into a skin's panel, in the image's own pixels: two to a layout unit. The panel is
    drawn that many pixels wide, and no text is then smaller than can be read.
*/
void drawPanelLabels (juce::Image& panel, const hwk::LayoutHelperWrapper&, int windowWidth);
} // namespace zv
