#pragma once

#include "engine/dsp/Frame.h"

#include <atomic>

namespace zv
{
/** Keeps the output within full scale: instant attack, a hold, then an exponential release.
    Audio thread, except for readAndClearClipFlag.
*/
class SafetyLimiter
{
public:
    void setSampleRate (double);

    /** Setting the time that is already set costs next to nothing. */
    void setHoldTime (float seconds);
    void setReleaseTime (float seconds);

    Frame process (Frame);

    /** Whether it has let go so far that silence would leave it as it is, once settle() has been called. */
    bool isAtRest() const;

    /** Takes the state that a long silence leads to, so that it need not be run on silence. */
    void settle()
    {
        envelope = 0.0f;
        holdSamplesLeft = holdSamples;
    }

    /** Whether the limiter has turned the level down since the last call. Any thread. */
    bool readAndClearClipFlag() { return clipped.exchange (false); }

    /** Silence in place of infinities, NaNs and subnormal numbers. */
    static float sanitise (float sample);

private:
    void updateTimes();

    std::atomic<bool> clipped { false };
    float releaseSeconds = 0.1f, holdSeconds = 0.1f, sampleRate = 44100.0f;
    float releaseCoefficient = 0.0f, envelope = 0.0f;
    int holdSamples = 0, holdSamplesLeft = 0;
};
} // namespace zv
