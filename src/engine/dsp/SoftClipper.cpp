#include "engine/dsp/SoftClipper.h"

namespace zv
{
namespace
{
constexpr int clipSamples = 1000;

bool isWithinFullScale (float sample)
{
    return std::abs (sample) <= 1.0f;
}

bool isWithinFullScale (std::span<const Frame> frames)
{
    auto count = 0; // counting, with no early exit, lets the compiler test several samples at once

    for (const auto& frame : frames)
        count += (int) isWithinFullScale (frame.left) + (int) isWithinFullScale (frame.right);

    return count == 2 * (int) frames.size();
}
} // namespace

void SoftClipper::process (std::span<Frame> frames)
{
    if (samplesLeftOnLeft == 0 && samplesLeftOnRight == 0 && isWithinFullScale (frames))
        return;

    for (auto& frame : frames)
        frame = { clip (frame.left, samplesLeftOnLeft), clip (frame.right, samplesLeftOnRight) };
}

float SoftClipper::clip (float sample, int& samplesLeft) const
{
    if (! std::isfinite (sample))
        return 0.0f;

    if (! isWithinFullScale (sample))
        samplesLeft = clipSamples;

    if (samplesLeft == 0)
        return sample;

    --samplesLeft;
    return curve (sample);
}
} // namespace zv
