#pragma once

#include "engine/dsp/Frame.h"
#include "engine/dsp/Limits.h"
#include "engine/dsp/Silence.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace zv
{
/** A stereo echo with feedback, straight or ping-pong, that gives only the delayed signal. Audio thread.

    Its owners ask for whole samples, at which any interpolation returns the stored sample itself, so the line is a
    plain ring. The ring knows how much of itself has been written, which makes a reset free of cost, and which stretch
    of it counts as silence, which makes time that passes without sound free of cost too.
*/
class StereoDelay
{
public:
    static constexpr int longestDelaySamples = 2646000;

    /** Allocates, so not for the audio thread. The line is empty afterwards. */
    void prepare (int maximumDelaySamples);

    /** Empties the line. */
    void reset() { writeIndex = numWritten = blankLength = samplesSinceSound = 0; }

    /** Moves on as that many samples of silence in would while the echoes are silent too, keeping what is older. */
    void passSilence (int numSamples);

    /** Whether anything above silence is left in the line, at any delay. */
    bool holdsSound() const { return samplesSinceSound < numWritten; }

    /** Whether silence can pass without a cost that grows with its length: once, and again once the silence that
        passed before has been written out, which the line does while it works, at 64 frames a sample.
    */
    bool canPassSilenceCheaply() const { return blankLength == 0 || ! holdsSound(); }

    /** Held at the prepared maximum. A delay of 0 gives silence. */
    void setDelay (int samples) { delay = limit (samples, 0, capacity); }

    /** Held in 0..1.1; above 1 the echoes grow. */
    void setFeedback (float amount) { feedback = limit (amount, 0.0f, 1.1f); }

    void setPingPong (bool shouldCross) { pingPong = shouldCross; }

    /** How far back its echoes reach: the delay, or less while the line has not yet been written that far. */
    int getReachSamples() const { return std::min (delay, numWritten); }
    int getDelay() const { return delay; }
    float getFeedback() const { return feedback; }

    Frame process (Frame input)
    {
        const auto readIndex = writeIndex - delay + (writeIndex < delay ? capacity : 0);
        const auto echo =
            delay > 0 && delay <= numWritten && ! isBlank (readIndex) ? ring[(size_t) readIndex] : Frame {};
        const auto fed = input + (pingPong ? Frame { echo.right, echo.left } : echo) * feedback;
        const Frame written { limitFeedback (fed.left), limitFeedback (fed.right) };

        // Silence that passed while the line slept is written out bit by bit, so that it can pass again cheaply.
        clearBlank (blankLength > 0 && writeIndex == blankStart ? blankFramesPerSample + 1 : blankFramesPerSample);
        ring[(size_t) writeIndex] = written;

        const auto isQuiet = std::abs (written.left) < silenceLevel && std::abs (written.right) < silenceLevel;
        samplesSinceSound = isQuiet ? std::min (samplesSinceSound + 1, capacity) : 0;

        numWritten += numWritten < capacity ? 1 : 0;
        writeIndex = writeIndex + 1 < capacity ? writeIndex + 1 : 0;
        return echo;
    }

private:
    static constexpr int blankFramesPerSample = 64;

    void clearBlank (int numFrames)
    {
        for (; numFrames > 0 && blankLength > 0; --numFrames, --blankLength)
        {
            ring[(size_t) blankStart] = {};
            blankStart = blankStart + 1 < capacity ? blankStart + 1 : 0;
        }
    }

    bool isBlank (int index) const
    {
        const auto fromStart = index - blankStart;
        return (fromStart < 0 ? fromStart + capacity : fromStart) < blankLength;
    }

    std::vector<Frame> ring;
    int capacity = 0, writeIndex = 0, numWritten = 0, delay = 0;
    int blankStart = 0, blankLength = 0; // of the ring, what reads as silence whatever it holds
    int samplesSinceSound = 0;           // since the last sample above silence went in
    float feedback = 0.0f;
    bool pingPong = false;
};
} // namespace zv
