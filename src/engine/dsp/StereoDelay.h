#pragma once

#include "engine/dsp/Frame.h"
#include "engine/dsp/Limits.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace zv
{
/** A stereo echo with feedback, straight or ping-pong, that gives only the delayed signal. Audio thread.

    Its owners ask for whole samples, at which any interpolation returns the stored sample itself, so the line is a
    plain ring. The ring knows how much of itself has been written, which makes a reset free of cost.
*/
class StereoDelay
{
public:
    static constexpr int longestDelaySamples = 2646000;

    /** Allocates, so not for the audio thread. The line is empty afterwards. */
    void prepare (int maximumDelaySamples);

    /** Empties the line. */
    void reset() { writeIndex = numWritten = 0; }

    /** Held at the prepared maximum. A delay of 0 gives silence. */
    void setDelay (int samples) { delay = limit (samples, 0, capacity); }

    /** Held in 0..1.1; above 1 the echoes grow. */
    void setFeedback (float amount) { feedback = limit (amount, 0.0f, 1.1f); }

    void setPingPong (bool shouldCross) { pingPong = shouldCross; }

    /** How far back its echoes reach: the delay, or less while the line has not yet been written that far. */
    int getReachSamples() const { return std::min (delay, numWritten); }
    float getFeedback() const { return feedback; }

    Frame process (Frame input)
    {
        const auto readIndex = writeIndex - delay + (writeIndex < delay ? capacity : 0);
        const auto echo = delay > 0 && delay <= numWritten ? ring[(size_t) readIndex] : Frame {};
        const auto fed = input + (pingPong ? Frame { echo.right, echo.left } : echo) * feedback;

        ring[(size_t) writeIndex] = { limitFeedback (fed.left), limitFeedback (fed.right) };

        numWritten += numWritten < capacity ? 1 : 0;
        writeIndex = writeIndex + 1 < capacity ? writeIndex + 1 : 0;
        return echo;
    }

private:
    std::vector<Frame> ring;
    int capacity = 0, writeIndex = 0, numWritten = 0, delay = 0;
    float feedback = 0.0f;
    bool pingPong = false;
};
} // namespace zv
