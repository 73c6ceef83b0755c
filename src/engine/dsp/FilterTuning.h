#pragma once

#include "engine/dsp/Limits.h"
#include "engine/dsp/StateVariableFilter.h"

#include <array>
#include <span>

namespace zv
{
/** Turns a cutoff and a resonance into the state-variable filter's coefficients at one sample rate.

    An envelope asks for new coefficients at every sample of every voice, so the exponential of the cutoff scale and the
    filter's tangent come from one table. It holds sines and cosines, which unlike the tangent stay smooth up to half
    the sample rate; the coefficients are within 1e-4 of the exact ones.
*/
class FilterTuning
{
public:
    void prepare (double sampleRate);

    /** The cutoff is on the cutoff scale and is held below half the sample rate; the resonance is held in 0..1. */
    StateVariableFilter::Coefficients coefficientsFor (double cutoff, double resonance) const;

    /** The same for a run of cutoffs and resonances, at most maxRunLength of them, into as many coefficients. */
    void coefficientsFor (std::span<const double> cutoffs, std::span<const double> resonances,
                          std::span<StateVariableFilter::Coefficients>) const;

private:
    struct Point
    {
        float sinSin, sinCos;
    };

    /** Where a cutoff lies in the table: the step below it, and how far towards the next. */
    struct Place
    {
        int index;
        float fraction;
    };

    Place placeOf (double cutoff) const;
    Point pointAt (Place) const;
    static StateVariableFilter::Coefficients coefficientsOf (Point, double resonance);

    static constexpr int numSteps = 2048;

    std::array<Point, numSteps + 2> points {};
    float stepsPerUnit = 0.0f;
};
} // namespace zv
