#pragma once

#include <juce_graphics/juce_graphics.h>

namespace hwk
{
/** Recolours an ARGB image in place; other formats are left alone.

    Saturation runs from 0 (grey) through 100 (unchanged) to 200, lightness from -100 (black) through 0 to 100 (white).
*/
void applyHslAdjustment (juce::Image& image, float hueDegrees, float saturation, float lightness);
} // namespace hwk
