/*
 * The constructor stores the lowest and highest value of each full block for each channel. A query
 * combines those with direct reads of the frames at its ends that don't fill a block.
 */
#include "lists/waveform/WaveformPeaks.h"

namespace zv
{
WaveformPeaks::WaveformPeaks (std::shared_ptr<const AudioData> data) : sample (std::move (data))
{
    const auto& buffer = sample->getBuffer();
    // Rounding down leaves a short last block without an entry; findMinMax reads its frames
    // directly.
    const auto numBlocks = buffer.getNumSamples() / framesPerBlock;

    for (int channel = 0; channel < AudioData::numChannels; ++channel)
        for (int block = 0; block < numBlocks; ++block)
            blocks[(size_t) channel].push_back (buffer.findMinMax (channel, block * framesPerBlock, framesPerBlock));
}

juce::Range<float> WaveformPeaks::findMinMax (int channel, juce::Range<int> frames) const
{
    const auto& buffer = sample->getBuffer();
    // Starting from a real frame matters, because an empty range would pull zero into the result.
    auto peaks = buffer.findMinMax (channel, frames.getStart(), 1);

    for (auto frame = frames.getStart(); frame < frames.getEnd();)
    {
        // Frames 200 to 600 split into 56 read directly, the stored block from 256 to 512, and 88
        // read directly.
        const auto count = std::min (framesPerBlock - frame % framesPerBlock, frames.getEnd() - frame);

        peaks =
            peaks.getUnionWith (count == framesPerBlock ? blocks[(size_t) channel][(size_t) (frame / framesPerBlock)]
                                                        : buffer.findMinMax (channel, frame, count));
        frame += count;
    }

    return peaks;
}
} // namespace zv
