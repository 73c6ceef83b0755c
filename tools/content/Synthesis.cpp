/*
 * Generates the raw signals: decaying resonances, band-limited oscillators, seeded noise, a filter
 * and a detuned group of saws. Oscillators, noise and filters carry state from one frame to the
 * next, so they must be called once per frame and in order. Ensemble draws its detuning and
 * starting phases from Noise, so the same seed gives the same sound.
 */
#include "Synthesis.h"

#include <algorithm>
#include <utility>

namespace zv::content
{
namespace
{
double wrap (double phase)
{
    // Also works for negative phases: -0.25 becomes 0.75.
    return phase - std::floor (phase);
}

/** A rising ramp with a polynomial in place of its jump. */
double roundedSaw (double phase, double hz)
{
    const auto step = hz / sampleRate;
    // The correction reaches one frame to either side of the jump, and both sides meet at 0 there.
    // At 0 Hz and phase 0 the quotient is not a number, and fmax then yields 0.
    const auto afterEdge = std::fmax (0.0, 1.0 - phase / step);
    const auto beforeEdge = std::fmax (0.0, 1.0 - (1.0 - phase) / step);

    return 2.0 * phase - 1.0 + afterEdge * afterEdge - beforeEdge * beforeEdge;
}
} // namespace

Signal ring (double seconds, double hz, const std::vector<Mode>& modes)
{
    constexpr double highestHz = 16000.0;
    Signal signal (framesIn (seconds));

    for (const auto& mode : modes)
    {
        // Leaves out partials that are too high: 5000 Hz with a ratio of 4 would be 20000 Hz.
        if (hz * mode.ratio > highestHz)
            continue;

        const auto angle = twoPi * hz * mode.ratio / sampleRate;
        const auto radius = decay (1.0 / sampleRate, mode.seconds);
        // Each value follows from the two before it, which gives a decaying sine without calling
        // sin for every frame.
        const auto feedback = 2.0 * radius * std::cos (angle);
        const auto audibleFrames = std::min (signal.size(), framesIn (2.0 * mode.seconds));
        auto previous = 0.0, current = mode.level * std::sin (angle);

        // Starts at 1 because the sine is 0 at frame 0, and current already holds the value for
        // frame 1.
        for (size_t i = 1; i < audibleFrames; ++i)
        {
            signal[i] += current;
            previous = std::exchange (current, feedback * current - radius * radius * previous);
        }
    }

    return signal;
}

double Oscillator::sine (double hz)
{
    return std::sin (twoPi * advance (hz));
}

double Oscillator::saw (double hz)
{
    // The half turn makes a fresh saw start at 0 instead of at its jump.
    return roundedSaw (wrap (advance (hz) + 0.5), hz);
}

double Oscillator::pulse (double hz, double width)
{
    const auto now = advance (hz);
    // The difference of two shifted saws has two levels, 2 * width and 2 * width - 2, and so no
    // constant offset: a width of 0.5 gives 1 and -1.
    return roundedSaw (wrap (now + width), hz) - roundedSaw (now, hz);
}

double Oscillator::advance (double hz)
{
    // Returns the phase from before the step, so the first call yields the starting phase.
    return std::exchange (phase, wrap (phase + hz / sampleRate));
}

double Noise::next()
{
    auto bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;

    // The upper 32 bits are mapped to -1 up to just below 1.
    return (double) (bits >> 32) / 0x80000000 - 1.0;
}

Filter::Outputs Filter::process (double input, double hz, double q)
{
    // The tangent is only computed when the frequency changes. The frequency must stay below half
    // the sample rate, where the tangent has its pole.
    if (std::exchange (tunedHz, hz) != hz)
        g = std::tan (std::numbers::pi * hz / sampleRate);

    // Solved so that low + band / q + high equals the input. The outputs must be complete before
    // the two states move on.
    const auto high = (input - (1.0 / q + g) * state1 - state2) / (1.0 + g / q + g * g);
    const auto band = g * high + state1;
    const auto low = g * band + state2;

    state1 = band + g * high;
    state2 = low + g * band;
    return { low, band, high };
}

Ensemble::Ensemble (int numVoices, double spreadCents, std::uint64_t seed)
{
    Noise noise (seed);

    for (int i = 0; i < numVoices; ++i)
    {
        // Evenly spaced voices would beat all together, like a tremolo.
        const auto place = (2.0 * i + noise.between (-0.3, 0.3)) / (numVoices - 1) - 1.0;
        // Three voices without the random shift sit at -1, 0 and 1; with a spread of 12 cents the
        // outer ratios are about 0.993 and 1.007. At least two voices are needed, as the place
        // divides by their number less one.
        voices.push_back ({ Oscillator (noise.between (0.0, 1.0)), std::exp2 (place * spreadCents / 1200.0) });
    }
}

double Ensemble::next (double hz)
{
    auto sum = 0.0;

    for (auto& voice : voices)
        sum += voice.oscillator.saw (hz * voice.ratio);

    // Detuned voices add up in power, so the root keeps the loudness similar for any number. Peaks
    // can exceed 1: four voices may reach about 2.
    return sum / std::sqrt ((double) voices.size());
}
} // namespace zv::content
