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
    void process (std::span<Frame>);

private:
    float clip (float sample, int& samplesLeft) const;

    const juce::dsp::LookupTableTransform<float>& curve = tanhTable<256>();
    int samplesLeftOnLeft = 0, samplesLeftOnRight = 0;
};
} // namespace zv
