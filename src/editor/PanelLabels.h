#pragma once

#include "skin/LayoutHelperWrapper.h"

namespace zv
{
/** Draws the window's fixed texts into a skin's panel, in the image's own pixels: two to a layout unit. */
void drawPanelLabels (juce::Image& panel, const hwk::LayoutHelperWrapper&);
} // namespace zv
