#pragma once

#include <juce_graphics/juce_graphics.h>

/** The embedded typeface in its four weights, at height 14: `Fonts::semiBold().withHeight (12.0f)`.

    The faces are made on first use and released when the framework shuts down, so never keep one in a static.
*/
namespace hwk::Fonts
{
juce::Font regular();
juce::Font semiBold();
juce::Font bold();
juce::Font extraBold();
} // namespace hwk::Fonts
