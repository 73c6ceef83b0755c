#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

/** The sources and filters that the recipes are made of. Times are in seconds. */
namespace zv::content
{
constexpr int sampleRate = 44100;
constexpr double twoPi = 2.0 * std::numbers::pi;

/** One channel of audio. */
using Signal = std::vector<double>;

inline size_t framesIn (double seconds)
{
    return (size_t) std::lround (seconds * sampleRate);
}

/** The frequency of a note, counted in semitones from middle C. */
inline double noteHz (double semitones)
{
    return 440.0 * std::exp2 ((semitones - 9.0) / 12.0);
}

/** Falls from 1, by 60 dB in the given time. */
inline double decay (double t, double seconds)
{
    return std::exp (-3.0 * std::numbers::ln10 * t / seconds);
}

/** Rises smoothly from 0 to 1 in the given time. */
inline double rise (double t, double seconds)
{
    return t >= seconds ? 1.0 : 0.5 - 0.5 * std::cos (std::numbers::pi * t / seconds);
}

inline double sine (double t, double hz)
{
    return std::sin (twoPi * hz * t);
}

/** Calls the function with the time of each frame in turn. */
template <typename Function>
Signal render (double seconds, Function&& valueAt)
{
    Signal signal (framesIn (seconds));

    for (size_t i = 0; i < signal.size(); ++i)
        signal[i] = valueAt ((double) i / sampleRate);

    return signal;
}

/** A decaying partial of a struck or plucked body. */
struct Mode
{
    double ratio, level, seconds;
};

/** The sum of the modes above a fundamental; those beyond hearing are left out. */
Signal ring (double seconds, double hz, const std::vector<Mode>& modes);

/** Each call gives the next frame. The saw and the pulse have their edges rounded against aliasing. */
class Oscillator
{
public:
    explicit Oscillator (double startPhase = 0.0) : phase (startPhase) {}

    double sine (double hz);
    double saw (double hz);
    double pulse (double hz, double width = 0.5);

private:
    double advance (double hz);

    double phase;
};

/** White noise, the same for the same seed on every machine. */
class Noise
{
public:
    explicit Noise (std::uint64_t seed) : state (seed) {}

    /** From -1 to 1. */
    double next();
    double between (double low, double high) { return low + (high - low) * 0.5 * (next() + 1.0); }

private:
    std::uint64_t state;
};

/** A two-pole filter that may be swept. Each call takes and gives the next frame. */
class Filter
{
public:
    double lowPass (double input, double hz, double q = flat) { return process (input, hz, q).low; }
    double highPass (double input, double hz, double q = flat) { return process (input, hz, q).high; }

    /** Has a gain of 1 at its centre. */
    double bandPass (double input, double hz, double q) { return process (input, hz, q).band / q; }

private:
    struct Outputs
    {
        double low, band, high;
    };

    static constexpr double flat = 0.7071;

    Outputs process (double input, double hz, double q);

    double tunedHz = 0.0, g = 0.0, state1 = 0.0, state2 = 0.0;
};

/** Detuned saws that sound as one broad voice. */
class Ensemble
{
public:
    /** The voices lie evenly between plus and minus the spread; the seed sets their phases. */
    Ensemble (int numVoices, double spreadCents, std::uint64_t seed);

    double next (double hz);

private:
    struct Voice
    {
        Oscillator oscillator;
        double ratio;
    };

    std::vector<Voice> voices;
};
} // namespace zv::content
