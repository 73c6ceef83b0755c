/*
 * Starts a step's envelope as one of two kinds. The values are first held in range; a fixed-length
 * shape is then also fitted to the note, while a free-running one takes the sample rate instead of
 * the note length.
 */
#include "engine/dsp/StepEnvelope.h"

#include "engine/dsp/Limits.h"

namespace zv
{
namespace
{
EnvelopeValues inRange (const EnvelopeValues& shape)
{
    constexpr auto shortestFall = 0.001;

    return { .attack = limit (shape.attack, 0.0, 1.0),
             .hold = limit (shape.hold, 0.0, 1.0),
             .decay = limit (shape.decay, shortestFall, 1.0),
             .sustain = limit (shape.sustain, 0.0, 1.0),
             .release = limit (shape.release, shortestFall, 1.0),
             .fixedLength = shape.fixedLength };
}

EnvelopeValues withinOneNote (EnvelopeValues shape)
{
    // Four times of 0.5 add up to 2, so each becomes 0.25. Sustain is a level and stays as it is.
    // Decay and release may end up below shortestFall here.
    if (const auto total = shape.attack + shape.hold + shape.decay + shape.release; total > 1.0)
        for (auto* time : { &shape.attack, &shape.hold, &shape.decay, &shape.release })
            *time /= total;

    return shape;
}
} // namespace

void StepEnvelope::start (const EnvelopeValues& values, int noteLengthSamples, double sampleRate)
{
    // Also decides which envelope operator-> hands out from now on.
    isFixedLength = values.fixedLength;

    if (isFixedLength)
        fixedLength.prepare (noteLengthSamples, withinOneNote (inRange (values)));
    else
        freeTime.prepare (sampleRate, inRange (values));
}
} // namespace zv
