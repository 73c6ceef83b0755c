/*
 * Runs a ReadHead over a ten-frame ramp and checks which frames it reads, where it stops and that
 * it writes nothing after the last one. Since the ramp's samples equal their frame numbers, the
 * output shows directly which place each frame came from. The rate is either steady or given per
 * frame, and moves the place after that frame has been read.
 */
#include "engine/voices/ReadHead.h"

#include <gtest/gtest.h>

using namespace zv;

namespace
{
/** Ten frames whose left channel counts up from 0 and whose right channel counts down, so that a place between two
    frames reads as the place itself, or backwards as the whole frame less the fraction. */
const AudioData& rampOfTenFrames()
{
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // every head.
    static const auto data = []
    {
        auto ramp = std::make_unique<AudioData> (1);
        juce::AudioBuffer<float> audio (2, 10);

        for (int i = 0; i < 10; ++i)
        {
            audio.setSample (0, i, (float) i);
            audio.setSample (1, i, (float) -i);
        }

        ramp->publish (std::move (audio), 44100);
        return ramp;
    }();

    return *data;
}

struct StretchCase
{
    const char* name;
    double start;
    bool backwards;
    std::vector<double> rates; // one is a steady rate
    juce::Range<double> stretch;
    size_t numFrames;
    std::vector<float> lefts;
    double endPosition;
};
} // namespace

TEST (ReadHead, ReadsAStretchUpToTheFrameWhereItsPlaceLeavesIt)
{
    // The stretch's end is left out and its start is included: forwards to 3 the last read is at
    // 2.75, backwards to 3 it is at 3 itself. Backwards, place 7.5 reads as 7 - 0.5 = 6.5. The end
    // position is the first place that was not read.
    const StretchCase cases[] {
        { "up to the last frame, which it reaches exactly",
          1.0,
          false,
          { 0.5 },
          { 0.0, 100.0 },
          64,
          { 1, 1.5f, 2, 2.5f, 3, 3.5f, 4, 4.5f, 5, 5.5f, 6, 6.5f, 7, 7.5f, 8, 8.5f },
          9.0 },
        { "up to the stretch's end", 2.0, false, { 0.25 }, { 0.0, 3.0 }, 64, { 2, 2.25f, 2.5f, 2.75f }, 3.0 },
        { "as far as the run goes", 1.0, false, { 0.5 }, { 0.0, 100.0 }, 5, { 1, 1.5f, 2, 2.5f, 3 }, 3.5 },
        { "backwards down to the stretch's start, which it reads",
          8.0,
          true,
          { 0.5 },
          { 3.0, 100.0 },
          64,
          { 8, 6.5f, 7, 5.5f, 6, 4.5f, 5, 3.5f, 4, 2.5f, 3 },
          2.5 },
        { "at a moving rate",
          1.0,
          false,
          { 0.5, 1.0 },
          { 0.0, 100.0 },
          64,
          { 1, 1.5f, 2.5f, 3, 4, 4.5f, 5.5f, 6, 7, 7.5f, 8.5f },
          9.0 },
        { "backwards at a moving rate",
          8.0,
          true,
          { 0.5, 1.0 },
          { 3.0, 100.0 },
          64,
          { 8, 6.5f, 5.5f, 6, 5, 3.5f, 2.5f, 3 },
          2.0 },
        { "at a moving rate that turns back, out of the stretch",
          1.5,
          false,
          { -1.0, -0.5 },
          { 0.0, 100.0 },
          64,
          { 1.5f },
          0.5 },
        { "nothing from beyond the stretch", 9.5, false, { 0.5 }, { 0.0, 100.0 }, 64, {}, 9.5 },
    };

    for (const auto& [name, start, backwards, rates, stretch, numFrames, lefts, endPosition] : cases)
    {
        ReadHead head (rampOfTenFrames(), start, backwards);
        const auto signal = rates.size() == 1
                                ? Signal<> (rates[0])
                                : Signal<> (numFrames, [&] (size_t i) { return rates[i % rates.size()]; });

        // The ramp's right channel is always the negative of its left, so a frame of -1 and -1
        // cannot come from it and marks what was left untouched.
        std::vector<Frame> frames (numFrames, Frame { -1.0f, -1.0f });
        const auto numRead = head.readWhileWithin (stretch, frames, signal, 0);

        ASSERT_EQ (numRead, lefts.size()) << name;
        EXPECT_EQ (head.position, endPosition) << name;

        for (size_t i = 0; i < numRead; ++i)
            EXPECT_EQ (frames[i], (Frame { lefts[i], -lefts[i] })) << name << ", frame " << i;

        // The count is checked first, because a full run has no frame after its last one.
        EXPECT_TRUE (numRead == numFrames || frames[numRead] == (Frame { -1.0f, -1.0f })) << name;
    }
}
