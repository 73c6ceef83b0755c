#pragma once

#include "engine/dsp/Limits.h"
#include "engine/dsp/StateVariableFilter.h"

#include <array>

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
    StateVariableFilter::Coefficients coefficientsFor (double cutoff, double resonance) const
    {
        const auto place = limit ((float) cutoff * stepsPerUnit, 0.0f, numSteps);
        const auto index = (size_t) (int) place;
        const auto fraction = place - (float) (int) place;
        const auto& below = points[index];
        const auto& above = points[index + 1];

        const auto sinSin = below.sinSin + fraction * (above.sinSin - below.sinSin);
        const auto sinCos = below.sinCos + fraction * (above.sinCos - below.sinCos);
        const auto damping = 1.0f - limit ((float) resonance, 0.0f, 1.0f);
        const auto scale = 2.0f / (1.0f + 2.0f * damping * sinCos);

        return { (1.0f - sinSin) * scale - 1.0f, sinCos * scale, sinSin * scale, damping };
    }

private:
    struct Point
    {
        float sinSin, sinCos;
    };

    static constexpr int numSteps = 2048;

    std::array<Point, numSteps + 2> points {};
    float stepsPerUnit = 0.0f;
};
} // namespace zv
