/*
 * Decides when an insert's ringing is over and silences what follows. Each frame is counted, faded
 * if a fade is running, and then tested for lasting quiet or a settled residue. Whichever
 * condition comes first ends the tail for good, until reset. The counters live across calls, so
 * run lengths make no difference.
 */
#include "engine/inserts/InsertTail.h"

#include "engine/dsp/Limits.h"
#include "engine/dsp/Silence.h"

#include <algorithm>

namespace zv
{
void InsertTail::prepare (double sampleRate, double longestMemorySeconds)
{
    // One more than the longest memory: a sound held for all 6615 samples at 44100 Hz comes out
    // again before 6616 quiet ones are counted.
    quietSamplesToEnd = wholeSamples (sampleRate * longestMemorySeconds) + 1;
    fadeSamples = std::max (1, wholeSamples (sampleRate * fadeSeconds));
    cutSamples = std::max (1, wholeSamples (sampleRate * cutSeconds));
    // At 44100 Hz this is 132300 - 11025 = 121275, so the fade ends at ringSeconds.
    fadeBeginsAt = wholeSamples (sampleRate * ringSeconds) - fadeSamples;
    windowSamples = std::max (1, wholeSamples (sampleRate * residueWindowSeconds));
    reset();
}

void InsertTail::reset()
{
    elapsed = quietSamples = fadeSamplesLeft = samplesIntoWindow = 0;
    windowPeak = 0.0f;
    residueWatch.restart();
    gain = 1.0;
    hasEnded = false;
}

size_t InsertTail::shape (std::span<Frame> frames, float residueLevel)
{
    if (hasEnded)
        return end (frames, 0);

    for (size_t i = 0; i < frames.size(); ++i)
    {
        if (elapsed++ == fadeBeginsAt)
            fadeWithin (fadeSamples);

        // Linear to 0, from whatever gain a fade begins at.
        if (fadeSamplesLeft > 0)
        {
            // Dividing by the samples left gives equal steps: from 1 with four left, the gain goes
            // 0.75, 0.5, 0.25, 0.
            gain -= gain / fadeSamplesLeft--;

            // The frame at gain 0 is not heard, so the count is i here, but i + 1 where a frame
            // itself completes the quiet.
            if (fadeSamplesLeft == 0)
                return end (frames, i);

            frames[i] = frames[i] * (float) gain;
        }

        const auto isQuiet = std::abs (frames[i].left) < silenceLevel && std::abs (frames[i].right) < silenceLevel;
        quietSamples = isQuiet ? quietSamples + 1 : 0;

        if (quietSamples == quietSamplesToEnd)
            return end (frames, i + 1);

        if (residueLevel > 0.0f && hasRungOutTo (residueLevel, frames[i]))
            return end (frames, i + 1);
    }

    return frames.size();
}

bool InsertTail::hasRungOutTo (float residueLevel, Frame frame)
{
    windowPeak = std::max ({ windowPeak, std::abs (frame.left), std::abs (frame.right) });

    if (++samplesIntoWindow < windowSamples)
        return false;

    samplesIntoWindow = 0;
    // Judges one peak per full window and empties it for the next. The cap keeps a loud residue
    // from ending the tail while it is still audible.
    return residueWatch.hasRungOut (true, std::exchange (windowPeak, 0.0f), true, 1,
                                    std::min (residueLevel, highestResidue));
}

bool InsertTail::cutShort()
{
    if (hasEnded || (fadeSamplesLeft > 0 && fadeSamplesLeft <= cutSamples))
        return false;

    fadeWithin (cutSamples);
    return true;
}

void InsertTail::fadeWithin (int samples)
{
    // A running fade can be shortened but not lengthened, and it goes on from its present gain
    // without a jump.
    fadeSamplesLeft = fadeSamplesLeft > 0 ? std::min (fadeSamplesLeft, samples) : samples;
}

size_t InsertTail::end (std::span<Frame> frames, size_t firstUnheard)
{
    hasEnded = true;
    std::fill (frames.begin() + (std::ptrdiff_t) firstUnheard, frames.end(), Frame {});
    return firstUnheard;
}
} // namespace zv
