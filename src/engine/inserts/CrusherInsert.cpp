/*
 * Lowers the sample rate by repeating a held frame until a phase, advanced by the modulated rate
 * over the sample rate, reaches 1.
 */
#include "engine/inserts/CrusherInsert.h"

#include "engine/dsp/Limits.h"
#include "model/Units.h"

namespace zv
{
void CrusherInsert::start (const InsertBitcrushParams& params)
{
    rate = params.rate;
    // Starting full makes the first frame of a note be taken at once, instead of silence from the
    // cleared hold.
    phase = 1.0;
    held = {};
}

void CrusherInsert::process (std::span<Frame> frames, const Signal<>& modulation)
{
    const auto toIncrement = [this] (double amount)
    { return cutoffToHz (limit (rate + 122.0 * amount, 32.0, 154.0), 44100.0) / sampleRate; };

    const auto increments = combine (frames.size(), toIncrement, modulation);

    for (size_t i = 0; i < frames.size(); ++i)
    {
        phase += increments[i];

        if (phase >= 1.0)
        {
            // Keeps the overshoot: steps of 0.4 reach 1.2 and go on from 0.2, so the average rate
            // holds.
            phase -= 1.0;
            held = frames[i];
        }

        frames[i] = held;
    }
}
} // namespace zv
