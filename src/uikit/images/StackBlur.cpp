#include "uikit/images/StackBlur.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace hwk
{
namespace
{
/** Blurs one channel of a row or a column with the weights 1, 2, ... radius + 1, ... 2, 1. */
class LineBlur
{
public:
    LineBlur (int lineLength, int blurRadius)
        : length (lineLength),
          radius (blurRadius),
          reciprocal ((std::uint64_t { 1 } << reciprocalBits) / (std::uint64_t) ((radius + 1) * (radius + 1)) + 1),
          padded ((size_t) (length + 2 * (radius + 1)))
    {
    }

    void apply (juce::uint8* line, std::ptrdiff_t stride)
    {
        const auto* const source = copyWithEndsRepeated (line, stride);

        // The weighted sum moves on by losing the trailing half of the window and gaining the leading half.
        int sum = 0, trailing = 0, leading = 0;

        for (int i = 0; i <= radius; ++i)
        {
            sum += (radius + 1 - i) * source[-i] + (radius - i) * source[i + 1];
            trailing += source[-i];
            leading += source[i + 1];
        }

        for (int i = 0; i < length; ++i)
        {
            line[i * stride] = (juce::uint8) (((std::uint64_t) sum * reciprocal) >> reciprocalBits);
            sum += leading - trailing;
            trailing += source[i + 1] - source[i - radius];
            leading += source[i + radius + 2] - source[i + 1];
        }
    }

private:
    /** Enough for the multiplication to equal the division for every sum that can occur. */
    static constexpr int reciprocalBits = 40;

    /** Returns the copy of the line's first pixel. */
    const juce::uint8* copyWithEndsRepeated (const juce::uint8* line, std::ptrdiff_t stride)
    {
        auto* const copy = padded.data() + radius;

        for (int i = 0; i < length; ++i)
            copy[i] = line[i * stride];

        std::fill_n (padded.data(), radius, copy[0]);
        std::fill_n (copy + length, radius + 2, copy[length - 1]);
        return copy;
    }

    const int length, radius;
    const std::uint64_t reciprocal;
    std::vector<juce::uint8> padded;
};
} // namespace

void stackBlur (juce::Image& image, int radius)
{
    if (! image.isValid())
        return;

    radius = std::clamp (radius, 2, 254);
    const auto numChannels = image.isARGB() ? 4 : image.isRGB() ? 3 : 1;
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readWrite);
    LineBlur rows (pixels.width, radius), columns (pixels.height, radius);

    for (int y = 0; y < pixels.height; ++y)
        for (int channel = 0; channel < numChannels; ++channel)
            rows.apply (pixels.getLinePointer (y) + channel, pixels.pixelStride);

    for (int x = 0; x < pixels.width; ++x)
        for (int channel = 0; channel < numChannels; ++channel)
            columns.apply (pixels.getPixelPointer (x, 0) + channel, pixels.lineStride);
}
} // namespace hwk
