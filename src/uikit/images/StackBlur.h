#pragma once

#include <juce_graphics/juce_graphics.h>

namespace hwk
{
/** Blurs an image of any pixel format in place, in a time that does not depend on the radius (2 to 254). */
void stackBlur (juce::Image& image, int radius);
} // namespace hwk
