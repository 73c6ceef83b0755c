#pragma once

#include <juce_graphics/juce_graphics.h>

namespace hwk::UIKit
{
/** A copy of the source in the same pixel format, resampled with a windowed sinc.
    An empty source or an empty size gives an empty image.
*/
juce::Image resizeImage (const juce::Image& source, int width, int height);
} // namespace hwk::UIKit
