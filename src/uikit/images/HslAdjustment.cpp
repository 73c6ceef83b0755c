/*
 * Changes saturation, then hue, then lightness, pixel by pixel and in the image's own memory.
 * Every handle that shares those pixels sees the change, so a caller who needs the original must
 * pass a copy. The alpha stays as it was unless the lightness is other than zero.
 */
#include "uikit/images/HslAdjustment.h"

#include <algorithm>
#include <cmath>

namespace hwk
{
namespace
{
/** The factor is in 1024ths. */
juce::Colour saturate (const juce::PixelARGB& pixel, float factor)
{
    // The weights add up to 65536, so a grey pixel's luma is its own level.
    const int luma = (pixel.getRed() * 19595 + pixel.getGreen() * 38470 + pixel.getBlue() * 7471) >> 16;

    const auto adjust = [=] (int channel)
    {
        // A factor of 1024 returns the channel and 0 returns the luma. Larger factors can
        // overshoot: channel 200 with luma 100 at 2048 gives 300, clamped to 255.
        return (juce::uint8) std::clamp ((int) ((float) (channel - luma) * factor + (float) luma * 1024.0f) >> 10, 0,
                                         255);
    };

    return { adjust (pixel.getRed()), adjust (pixel.getGreen()), adjust (pixel.getBlue()) };
}

juce::Colour turnHue (juce::Colour colour, float turns)
{
    const auto hue = colour.getHue() + turns;
    // Wraps into 0 to 1 from either side: -0.15 becomes 0.85.
    return colour.withHue (hue - std::floor (hue));
}

/** Lays white or black over the pixel, as densely as the pixel itself is opaque. */
void lighten (juce::PixelARGB& pixel, float lightness)
{
    const int alpha = pixel.getAlpha();
    const auto veil = (int) std::min (std::abs (lightness) * 255.0f / 100.0f * ((float) alpha / 255.0f), 255.0f);
    const auto level = lightness > 0.0f ? 255 : 0;
    const auto mix = [=] (int channel) { return (juce::uint8) ((channel * (255 - veil) + level * veil) >> 8); };

    // The shifted term makes up for dividing by 256 instead of 255, so an opaque pixel stays at
    // 255.
    pixel.setARGB ((juce::uint8) ((((256 - (veil >> 7) - veil) * alpha) >> 8) + veil), mix (pixel.getRed()),
                   mix (pixel.getGreen()), mix (pixel.getBlue()));
}
} // namespace

void applyHslAdjustment (juce::Image& image, float hueDegrees, float saturation, float lightness)
{
    if (! image.isARGB())
        return;

    // Above 100 the effect grows three times as fast: 150 becomes 250 percent, a factor of 2560.
    const auto percent = saturation <= 100.0f ? saturation : (saturation - 100.0f) * 3.0f + 100.0f;
    const auto saturationFactor = percent * 1024.0f / 100.0f;
    const auto turns = std::fmod (hueDegrees, 360.0f) / 360.0f;
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readWrite);

    for (int y = 0; y < pixels.height; ++y)
    {
        for (int x = 0; x < pixels.width; ++x)
        {
            auto& pixel = *reinterpret_cast<juce::PixelARGB*> (pixels.getPixelPointer (x, y));

            if (pixel.getAlpha() == 0)
                continue;

            const auto colour = turnHue (saturate (pixel, saturationFactor), turns);
            pixel.setARGB (pixel.getAlpha(), colour.getRed(), colour.getGreen(), colour.getBlue());

            if (! juce::exactlyEqual (lightness, 0.0f))
                lighten (pixel, lightness);
        }
    }
}
} // namespace hwk
