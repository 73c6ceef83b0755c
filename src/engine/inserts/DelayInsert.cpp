/*
 * Adds an echo to the dry signal, with a delay length worked out anew for each frame from the
 * stored time plus modulation.
 */
#include "engine/inserts/DelayInsert.h"

namespace zv
{
void DelayInsert::prepare (double newSampleRate)
{
    InsertBase::prepare (newSampleRate);
    // Must follow the base's prepare, because samplesFor reads the sample rate set there. At 44100
    // Hz the line gets 6615 samples.
    delay.prepare (samplesFor (longestMs));
}

void DelayInsert::start (const InsertDelayParams& params)
{
    timeMs = params.time;
    mix = limit (params.mix, 0.0f, 1.0f);

    delay.setFeedback (params.feedback);
    delay.setPingPong (params.pingpong);
    delay.reset();
}

void DelayInsert::process (std::span<Frame> frames, const Signal<>& modulation)
{
    const auto toSamples = [this] (double amount) { return samplesFor (timeMs + longestMs * amount); };
    const auto lengths = combine (frames.size(), toSamples, modulation);

    for (size_t i = 0; i < frames.size(); ++i)
    {
        delay.setDelay (lengths[i]);
        frames[i] += delay.process (frames[i]) * mix;
    }
}

int DelayInsert::samplesFor (double milliseconds) const
{
    // The limit applies after modulation is added, so the length stays within the prepared line.
    return wholeSamples (sampleRate / 1000.0 * limit (milliseconds, 0.01, longestMs));
}
} // namespace zv
