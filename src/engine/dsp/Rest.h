#pragma once

#include "engine/dsp/Frame.h"
#include "engine/dsp/Signal.h"
#include "engine/dsp/Silence.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

namespace zv
{
/** Whether something that rings out may stop working for now. It falls asleep once its input has been silent and its
    output under silenceLevel for as long as it remembers; its owner then clears it, so that the next sound finds it
    as a fully decayed tail would have left it. Audio thread.
*/
class Rest
{
public:
    bool isAsleep() const { return asleep; }

    /** After each run that it works through. It settles only at the end of one of the engine's fixed intervals of
        maxRunLength samples, so that where the host's blocks begin makes no difference: true once it has been quiet
        through whole intervals that add up to at least that many samples.
    */
    bool hasSettled (bool wasQuiet, bool endsInterval, size_t memorySamples)
    {
        isIntervalQuiet = isIntervalQuiet && wasQuiet;

        if (! endsInterval)
            return false;

        quietSamples = isIntervalQuiet ? quietSamples + maxRunLength : 0;
        isIntervalQuiet = true;
        return quietSamples >= std::max (memorySamples, maxRunLength);
    }

    void fallAsleep() { asleep = true; }

    /** Sound has come in. */
    void wake()
    {
        asleep = false;
        keepAwake();
        isIntervalQuiet = false;
    }

    /** Starts the count of quiet samples again. */
    void keepAwake() { quietSamples = 0; }

private:
    size_t quietSamples = 0;
    bool asleep = false, isIntervalQuiet = true;
};

/** Every sample exactly zero: what comes of nothing playing. */
inline bool isSilent (std::span<const Frame> frames)
{
    auto any = 0.0f;

    for (const auto& frame : frames)
        any += std::abs (frame.left) + std::abs (frame.right);

    return any == 0.0f;
}

/** Where the first sample that is not exactly zero lies: what an effect that has slept need work through. */
inline size_t firstSoundIn (std::span<const Frame> frames)
{
    return (size_t) (std::ranges::find_if (frames, [] (Frame f) { return f != Frame {}; }) - frames.begin());
}

/** The largest magnitude in either channel. */
inline float loudestOf (std::span<const Frame> frames)
{
    auto loudest = 0.0f;

    for (const auto& frame : frames)
        loudest = std::max ({ loudest, std::abs (frame.left), std::abs (frame.right) });

    return loudest;
}

/** Every sample under silenceLevel. */
inline bool isQuiet (std::span<const Frame> frames)
{
    return loudestOf (frames) < silenceLevel;
}
} // namespace zv
