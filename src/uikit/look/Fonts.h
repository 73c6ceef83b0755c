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

/** The size of the smallest text there is, in points: as small as a text can be and still be read in the smallest
    window.
*/
inline constexpr float smallestPoints = 6.5f;

/** The font, or the same at the smallest size when it is smaller than that. */
juce::Font readable (const juce::Font&);

/** The magnification at which a text in that font is drawn as large as the scale would, or at the smallest size. */
float readableScale (const juce::Font&, float scale);
} // namespace hwk::Fonts
