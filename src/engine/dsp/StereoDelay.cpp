#include "engine/dsp/StereoDelay.h"

namespace zv
{
void StereoDelay::prepare (int maximumDelaySamples)
{
    if (const auto wanted = limit (maximumDelaySamples, 1, longestDelaySamples); wanted != capacity)
    {
        ring = std::vector<Frame> ((size_t) wanted);
        capacity = wanted;
    }

    setDelay (delay);
    reset();
}
} // namespace zv
