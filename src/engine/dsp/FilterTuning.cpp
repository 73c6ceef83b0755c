/*
 * Reads filter coefficients from a table laid out over the cutoff scale, blending linearly between
 * its points. prepare fills the table for one sample rate and has to run before a lookup, as the
 * points are all zero until then. The resonance is not in the table and comes in last, after the
 * blend.
 */
#include "engine/dsp/FilterTuning.h"

#include "engine/dsp/Signal.h"
#include "model/Units.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zv
{
void FilterTuning::prepare (double sampleRate)
{
    const auto highestCutoff = hzToCutoff (std::min (cutoffToHz (maxCutoff), 0.499 * sampleRate));
    stepsPerUnit = (float) (numSteps / highestCutoff);

    // One point lies past numSteps: a cutoff at the top gets index 2048 with fraction 0, and
    // pointAt still reads point 2049 above it.
    for (size_t i = 0; i < points.size(); ++i)
    {
        const auto angle = std::numbers::pi * cutoffToHz (highestCutoff * (double) i / numSteps) / sampleRate;
        points[i] = { (float) (std::sin (angle) * std::sin (angle)), (float) (std::sin (angle) * std::cos (angle)) };
    }
}

/* The three steps of the formula, each for one sample. The run goes through each step for all its samples before the
   next, in loops that work on several at once, around the reading of the table, which has to go one at a time. */

inline FilterTuning::Place FilterTuning::placeOf (double cutoff) const
{
    // NaN becomes 0 here, which keeps the cast and the index in range.
    const auto place = limit ((float) cutoff * stepsPerUnit, 0.0f, numSteps);
    const auto index = (int) place;
    return { index, place - (float) index };
}

inline FilterTuning::Point FilterTuning::pointAt (Place place) const
{
    const auto& below = points[(size_t) place.index];
    const auto& above = points[(size_t) place.index + 1];
    return { below.sinSin + place.fraction * (above.sinSin - below.sinSin),
             below.sinCos + place.fraction * (above.sinCos - below.sinCos) };
}

inline StateVariableFilter::Coefficients FilterTuning::coefficientsOf (Point point, double resonance)
{
    const auto damping = 1.0f - limit ((float) resonance, 0.0f, 1.0f);
    // With g as the tangent, 1 + 2 * damping * g + g * g times the squared cosine is 1 + 2 *
    // damping * sinCos, so no tangent is needed. At angle 0, scale is 2, which gives keep 1 and
    // first and second 0.
    const auto scale = 2.0f / (1.0f + 2.0f * damping * point.sinCos);
    return { (1.0f - point.sinSin) * scale - 1.0f, point.sinCos * scale, point.sinSin * scale, damping };
}

StateVariableFilter::Coefficients FilterTuning::coefficientsFor (double cutoff, double resonance) const
{
    return coefficientsOf (pointAt (placeOf (cutoff)), resonance);
}

void FilterTuning::coefficientsFor (std::span<const double> cutoffs, std::span<const double> resonances,
                                    std::span<StateVariableFilter::Coefficients> coefficients) const
{
    // The output's length sets the run, so both inputs must hold at least as many values.
    const auto length = coefficients.size();
    std::array<int, maxRunLength> indices;
    std::array<float, maxRunLength> fractions, sinSins, sinCoses;

    for (size_t i = 0; i < length; ++i)
    {
        const auto [index, fraction] = placeOf (cutoffs[i]);
        indices[i] = index;
        fractions[i] = fraction;
    }

    for (size_t i = 0; i < length; ++i)
    {
        const auto [sinSin, sinCos] = pointAt ({ indices[i], fractions[i] });
        sinSins[i] = sinSin;
        sinCoses[i] = sinCos;
    }

    for (size_t i = 0; i < length; ++i)
        coefficients[i] = coefficientsOf ({ sinSins[i], sinCoses[i] }, resonances[i]);
}
} // namespace zv
