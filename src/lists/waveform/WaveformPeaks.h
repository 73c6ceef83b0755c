#pragma once

#include "samples/AudioData.h"

#include <array>
#include <memory>
#include <vector>

namespace zv
{
/** Finds the lowest and highest value of any stretch of a sample without reading all of its frames. */
class WaveformPeaks
{
public:
    /** Reads the sample once. It must be ready. */
    explicit WaveformPeaks (std::shared_ptr<const AudioData> data);

    const AudioData& getSample() const { return *sample; }

    /** The frames must lie inside the sample, and be at least one. */
    juce::Range<float> findMinMax (int channel, juce::Range<int> frames) const;

private:
    static constexpr int framesPerBlock = 256;

    std::shared_ptr<const AudioData> sample;
    std::array<std::vector<juce::Range<float>>, AudioData::numChannels> blocks;
};
} // namespace zv
