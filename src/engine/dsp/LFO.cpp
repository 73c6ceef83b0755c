/*
 * Builds the shared wave tables and handles the oscillator's rate, cycle restarts and random
 * draws. A draw only sets a target, which tick then glides to.
 */
#include "engine/dsp/LFO.h"

#include "platform/SharedInstance.h"

namespace hwk::Legacy
{
LFO::LookUpTables::LookUpTables()
{
    // The order must match Shape, since cycleOf takes shape - 1 as the index.
    auto& [sine, triangle, square, ramp] = tables;

    // The triangle falls first, and rests for one entry at each end.
    auto level = 0.0, slope = -4.0 / size;

    for (size_t i = 0; i < (size_t) size; ++i)
    {
        const auto proportion = (double) i / size;

        sine[i] = std::sin (juce::MathConstants<double>::twoPi * proportion);
        square[i] = proportion < 0.5 ? -1.0 : 1.0;
        ramp[i] = 2.0 * proportion - 1.0;
        triangle[i] = level;

        if (std::abs (level + slope) > 1.0)
            slope = -slope;
        else
            level += slope;
    }
}

std::shared_ptr<const LFO::LookUpTables> LFO::LookUpTables::getInstance()
{
    return zv::platform::sharedInstance<LookUpTables>();
}

void LFO::prepare (double newSampleRate) noexcept
{
    // phaseIncrement is left as it was, so the rate has to be set again after this.
    samplesPerStep = newSampleRate / cycle;
    phase = 0.0;
}

void LFO::reset() noexcept
{
    phase = 0.0;
    drawIfRandom();
}

void LFO::setSyncedRate (double bpm, int sixteenths, bool dotted, bool triplet) noexcept
{
    const auto timingFactor = dotted ? 2.0 / 3.0 : triplet ? 1.5 : 1.0;
    // At 120 bpm, 4 sixteenths give 8 / 4 = 2 Hz, and dotted 1.33 Hz.
    setFreeRate (4.0 / (60.0 / bpm) * timingFactor / sixteenths);
}

void LFO::startNextCycle() noexcept
{
    // The overshoot carries over, so 32770 goes on at 2; fmod of an infinite phase would give NaN.
    phase = std::isfinite (phase) ? std::fmod (phase, cycle) : 0.0;
    drawIfRandom();
}

void LFO::drawIfRandom() noexcept
{
    if (own.shape != Shape::random)
        return;

    const auto value = 2.0 * random.nextDouble() - 1.0;
    aimAt (own.unipolar ? std::abs (value) : value);
}
} // namespace hwk::Legacy
