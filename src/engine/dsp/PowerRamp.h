#pragma once

#include "engine/dsp/PowerOfTwo.h"
#include "engine/dsp/Signal.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace zv
{
/** 2 to a power that moves along a straight line, sample by sample: a playback rate while a pitch envelope runs
    through one of its stages. Audio thread.

    At sample n of the line the power is 2^(start + n * slope). That is 2^(start + 16 q * slope) * 2^(j * slope) for
    n = 16 q + j: the first factor is worked out once every 16 samples, and the second comes from a table of 16 that
    holds for as long as the slope does. So the value at each sample depends on n alone, and not on where runs begin.
*/
class PowerRamp
{
public:
    PowerRamp() { steps.fill (1.0); }

    /** Takes up a line, in octaves and octaves per sample; the same line again keeps the table. */
    void follow (double start, double slope)
    {
        if (start == lineStart && slope == lineSlope)
            return;

        lineStart = start;
        lineSlope = slope;
        knownBase = -1;

        for (size_t j = 0; j < steps.size(); ++j)
            steps[j] = PowerOfTwo::of ((double) j * slope);
    }

    /** Writes the powers at samples first, first + 1, ... of the line into values, each times factor. */
    void fill (std::span<double> values, size_t first, double factor)
    {
        for (size_t i = 0; i < values.size();)
        {
            const auto place = first + i;
            const auto base = factor * baseAt ((std::int64_t) (place / stride));
            const auto j = place % stride, count = std::min (values.size() - i, stride - j);

            for (size_t k = 0; k < count; ++k)
                values[i + k] = base * steps[j + k];

            i += count;
        }
    }

private:
    static constexpr auto stride = controlInterval;

    double baseAt (std::int64_t q)
    {
        if (q != knownBase)
        {
            knownBase = q;
            base = PowerOfTwo::of (lineStart + (double) (q * (std::int64_t) stride) * lineSlope);
        }

        return base;
    }

    std::array<double, stride> steps;
    double lineStart = 0.0, lineSlope = 0.0, base = 1.0;
    std::int64_t knownBase = -1;
};
} // namespace zv
