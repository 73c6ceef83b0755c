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
void StereoDelay::passSilence (int numSamples)
{
    if (numSamples <= 0 || capacity == 0)
        return;

    if (numSamples >= capacity - blankLength || ! holdsSound())
    {
        reset();
        return;
    }

    // A blank that the line has partly written over since lies elsewhere than the one that starts here. Whoever lets
    // silence pass asks canPassSilenceCheaply first, so that this never has to be done.
    if (const auto blankEnd = (blankStart + blankLength) % capacity; blankLength > 0 && blankEnd != writeIndex)
    {
        for (int i = 0, index = blankStart; i < blankLength; ++i, index = index + 1 < capacity ? index + 1 : 0)
            ring[(size_t) index] = {};

        blankLength = 0;
    }

    if (blankLength == 0)
        blankStart = writeIndex;

    blankLength += numSamples;
    writeIndex = (writeIndex + numSamples) % capacity;
    numWritten = std::min (capacity, numWritten + numSamples);
    samplesSinceSound = std::min (capacity, samplesSinceSound + numSamples);
}
} // namespace zv
