/*
 * Divides each frame by an envelope that jumps to a higher peak, holds there, then glides back
 * down. Both channels share it, so their balance is kept. updateTimes turns the times into samples
 * and a coefficient whenever a time or the rate changes.
 */
#include "engine/dsp/SafetyLimiter.h"

#include "engine/dsp/Limits.h"
#include "engine/dsp/Silence.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zv
{
void SafetyLimiter::setSampleRate (double newSampleRate)
{
    sampleRate = (float) newSampleRate;
    updateTimes();
}

void SafetyLimiter::setHoldTime (float seconds)
{
    if (std::exchange (holdSeconds, seconds) != seconds)
        updateTimes();
}

void SafetyLimiter::setReleaseTime (float seconds)
{
    if (std::exchange (releaseSeconds, seconds) != seconds)
        updateTimes();
}

void SafetyLimiter::updateTimes()
{
    holdSamples = wholeSamples (holdSeconds * sampleRate);
    // What is left of the envelope above a steady peak shrinks to a thousandth over the release
    // time. A time of 0 lets go at once and avoids a division by zero.
    releaseCoefficient = releaseSeconds > 0.0f ? std::pow (0.001f, 1.0f / (releaseSeconds * sampleRate)) : 0.0f;
}

Frame SafetyLimiter::process (Frame input)
{
    const Frame clean { sanitise (input.left), sanitise (input.right) };
    const auto peak = std::max (std::abs (clean.left), std::abs (clean.right));

    if (holdSamplesLeft > 0)
        --holdSamplesLeft;
    else
        envelope = sanitise ((1.0f - releaseCoefficient) * peak + releaseCoefficient * envelope);

    // An equal peak restarts the hold too. From here on the envelope is at least the peak, so the
    // division below stays within full scale.
    if (envelope <= peak)
    {
        envelope = peak;
        holdSamplesLeft = holdSamples;
    }

    if (envelope <= 1.0f)
        return clean;

    clipped.store (true, std::memory_order_relaxed);
    return { clean.left / envelope, clean.right / envelope };
}

bool SafetyLimiter::isAtRest() const
{
    return envelope < silenceLevel;
}

float SafetyLimiter::sanitise (float sample)
{
    return std::isnormal (sample) ? sample : 0.0f;
}
} // namespace zv
