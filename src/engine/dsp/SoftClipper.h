#pragma once

#include "engine/dsp/Frame.h"
#include "engine/dsp/TanhTable.h"

#include <span>

namespace zv
{
/** Leaves a signal alone until a channel passes full scale, then bends that channel for the next 1000 samples.
    What is not a number becomes silence. Audio thread.
*/
class SoftClipper
{
public:
    void reset() { samplesLeftOnLeft = samplesLeftOnRight = 0; }
    void process (std::span<Frame> frames)
    {
        process (frames, [] (size_t) { return Frame { 1.0f, 1.0f }; });
    }

    /** Multiplies each frame by its gains, gainAt (index), in the same pass that looks for a loud sample, and then
        clips. The compiler packs that pass when gainAt can be.
    */
    template <typename GainAt>
    void process (std::span<Frame> frames, GainAt&& gainAt)
    {
        // A count for each channel, with no early exit, lets the compiler test several samples at once.
        auto numLeft = 0, numRight = 0;

        for (size_t i = 0; i < frames.size(); ++i)
        {
            frames[i] = frames[i] * gainAt (i);
            numLeft += (int) isWithinFullScale (frames[i].left);
            numRight += (int) isWithinFullScale (frames[i].right);
        }

        if (! isIdle() || numLeft + numRight < 2 * (int) frames.size())
            clipAll (frames);
    }

private:
    static bool isWithinFullScale (float sample) { return std::abs (sample) <= 1.0f; }
    bool isIdle() const { return samplesLeftOnLeft == 0 && samplesLeftOnRight == 0; }
    void clipAll (std::span<Frame>);
    float clip (float sample, int& samplesLeft) const;

    const juce::dsp::LookupTableTransform<float>& curve = tanhTable<256>();
    int samplesLeftOnLeft = 0, samplesLeftOnRight = 0;
};
} // namespace zv
