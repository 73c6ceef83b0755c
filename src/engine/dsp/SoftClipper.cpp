/*
 * Bends a channel through the curve for clipSamples samples, counted from its latest overshoot,
 * with a separate count for each channel.
 */
#include "engine/dsp/SoftClipper.h"

namespace zv
{
namespace
{
constexpr int clipSamples = 1000;
} // namespace

void SoftClipper::clipAll (std::span<Frame> frames)
{
    for (auto& frame : frames)
        frame = { clip (frame.left, samplesLeftOnLeft), clip (frame.right, samplesLeftOnRight) };
}

float SoftClipper::clip (float sample, int& samplesLeft) const
{
    // Returns before the count is touched, so an infinity starts no bending.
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
