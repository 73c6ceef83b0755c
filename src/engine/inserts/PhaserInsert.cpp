/*
 * Mixes a doubled dry signal with a chain of all-pass stages, run separately for left and right.
 * Modulation moves a position between two frequencies, which becomes one coefficient per frame,
 * shared by both channels and all their stages.
 */
#include "engine/inserts/PhaserInsert.h"

#include "engine/dsp/Limits.h"
#include "model/Units.h"

namespace zv
{
namespace
{
constexpr auto maxStoredGain = 10.0f; // far beyond the knobs, which end at 1
}

void PhaserInsert::start (const InsertPhaserParams& params)
{
    const auto ofNyquist = [this] (float cutoff) { return (float) (cutoffToHz (cutoff) / (0.5 * sampleRate)); };

    // Bounds the count to the stage array, which allPass relies on when it takes that many. With 0
    // stages the signal goes straight through.
    numStages = (size_t) limit (params.poles, 0, maxStages);
    depth = limit (params.depth, -maxStoredGain, maxStoredGain);
    feedback = limit (params.fback, -maxStoredGain, maxStoredGain);
    position = params.position;
    lowest = ofNyquist (params.freqMin);
    highest = ofNyquist (params.freqMax);
    left = right = {};
}

void PhaserInsert::process (std::span<Frame> frames, const Signal<>& modulation)
{
    const auto toCoefficient = [this] (double amount)
    {
        const auto place = limit (position + (float) amount, -1.0f, 1.0f);
        // Position -1 gives lowest and 1 gives highest. Between 0.1 and 0.5, position 0 gives w =
        // 0.3 and a coefficient of 0.7 / 1.3, about 0.54.
        const double w = (place + 1.0f) * 0.5f * (highest - lowest) + lowest;
        return (1.0 - w) / (1.0 + w);
    };

    const auto coefficients = combine (frames.size(), toCoefficient, modulation);

    for (size_t i = 0; i < frames.size(); ++i)
    {
        // The dry signal counts twice; stored songs are mixed for that.
        const auto dry = frames[i];
        frames[i] = { (float) (2.0 * dry.left + depth * allPass (left, dry.left, coefficients[i])),
                      (float) (2.0 * dry.right + depth * allPass (right, dry.right, coefficients[i])) };
    }
}

double PhaserInsert::allPass (Channel& channel, float input, double coefficient) const
{
    // The feedback is the chain's output from one sample earlier, limited together with the input
    // so that large gains cannot run away.
    double signal = limitFeedback (input + feedback * channel.lastOutput);

    for (auto& state : std::span (channel.stages).first (numStages))
    {
        // One state per stage is enough, but it must be read before it is replaced. From state 0,
        // input 1 and coefficient 0.5 give output -0.5 and state 0.75.
        const auto output = state - coefficient * signal;
        state = coefficient * output + signal;
        signal = output;
    }

    channel.lastOutput = (float) signal;
    return signal;
}
} // namespace zv
