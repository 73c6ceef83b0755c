#include "uikit/images/ImageResizer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace hwk::UIKit
{
namespace
{
/** Two lobes under a Hann window stay sharp without the halo that a wider window draws round hard edges. */
constexpr double lobes = 2.0;

double windowedSinc (double x)
{
    const auto angle = juce::MathConstants<double>::pi * x;
    return std::abs (angle) < 1.0e-9 ? 1.0 : std::sin (angle) / angle * (0.5 + 0.5 * std::cos (angle / lobes));
}

/** The weights, summing to one, of the run of source pixels that makes up one target pixel. */
struct Taps
{
    int first;
    std::vector<float> weights;
};

std::vector<Taps> makeTaps (int sourceLength, int targetLength)
{
    const auto ratio = (double) sourceLength / targetLength;
    const auto spread = std::max (ratio, 1.0);
    std::vector<Taps> result;

    for (int target = 0; target < targetLength; ++target)
    {
        const auto centre = (target + 0.5) * ratio - 0.5;
        const auto last = std::min (sourceLength - 1, (int) std::floor (centre + lobes * spread));
        Taps taps { std::max (0, (int) std::ceil (centre - lobes * spread)), {} };
        auto total = 0.0f;

        for (int source = taps.first; source <= last; ++source)
            total += taps.weights.emplace_back ((float) windowedSinc ((source - centre) / spread));

        for (auto& weight : taps.weights)
            weight /= total;

        result.push_back (std::move (taps));
    }

    return result;
}

/** The vertical pass for one target row, at the source's width. */
void blendRows (const juce::Image::BitmapData& source, const Taps& taps, std::vector<float>& blended)
{
    std::ranges::fill (blended, 0.0f);
    auto* const sums = blended.data();
    const auto length = blended.size();
    auto y = taps.first;

    for (const auto weight : taps.weights)
    {
        const auto* const line = source.getLinePointer (y++);

        for (size_t i = 0; i < length; ++i)
            sums[i] += weight * (float) line[i];
    }
}

/** The horizontal pass for one target pixel. */
template <int numChannels>
void blendPixel (const float* row, int pixelStride, const Taps& taps, juce::uint8* target)
{
    float sums[numChannels] {};
    const auto* pixel = row + taps.first * pixelStride;

    for (const auto weight : taps.weights)
    {
        for (int channel = 0; channel < numChannels; ++channel)
            sums[channel] += weight * pixel[channel];

        pixel += pixelStride;
    }

    // A premultiplied colour above its alpha would overflow when it is blended.
    auto ceiling = 255.0f;

    if constexpr (numChannels == 4)
        ceiling = std::clamp (sums[juce::PixelARGB::indexA], 0.0f, ceiling);

    for (int channel = 0; channel < numChannels; ++channel)
        target[channel] = (juce::uint8) (std::clamp (sums[channel], 0.0f, ceiling) + 0.5f);
}

template <int numChannels>
void resample (const juce::Image::BitmapData& source, juce::Image::BitmapData& target)
{
    const auto columns = makeTaps (source.width, target.width);
    std::vector<float> blended ((size_t) (source.width * source.pixelStride));
    auto y = 0;

    for (const auto& row : makeTaps (source.height, target.height))
    {
        blendRows (source, row, blended);
        auto* pixel = target.getLinePointer (y++);

        for (const auto& column : columns)
        {
            blendPixel<numChannels> (blended.data(), source.pixelStride, column, pixel);
            pixel += target.pixelStride;
        }
    }
}
} // namespace

juce::Image resizeImage (const juce::Image& source, int width, int height)
{
    if (! source.isValid() || width <= 0 || height <= 0)
        return {};

    juce::Image result (source.getFormat(), width, height, true);

    { // Native images take up the pixels only when the access ends.
        const juce::Image::BitmapData from (source, juce::Image::BitmapData::readOnly);
        juce::Image::BitmapData to (result, juce::Image::BitmapData::readWrite);

        if (source.isARGB())
            resample<4> (from, to);
        else if (source.isRGB())
            resample<3> (from, to);
        else
            resample<1> (from, to);
    }

    return result;
}
} // namespace hwk::UIKit
