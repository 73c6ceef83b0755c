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

    for (size_t i = 0; i < points.size(); ++i)
    {
        const auto angle = std::numbers::pi * cutoffToHz (highestCutoff * (double) i / numSteps) / sampleRate;
        points[i] = { (float) (std::sin (angle) * std::sin (angle)), (float) (std::sin (angle) * std::cos (angle)) };
    }
}

void FilterTuning::coefficientsFor (std::span<const double> cutoffs, std::span<const double> resonances,
                                    std::span<StateVariableFilter::Coefficients> coefficients) const
{
    // Only the reading of the table has to go one sample at a time; the loops around it work on several at once.
    const auto length = coefficients.size();
    std::array<int, maxRunLength> indices;
    std::array<float, maxRunLength> fractions, sinSins, sinCoses;

    for (size_t i = 0; i < length; ++i)
    {
        const auto place = limit ((float) cutoffs[i] * stepsPerUnit, 0.0f, numSteps);
        indices[i] = (int) place;
        fractions[i] = place - (float) indices[i];
    }

    for (size_t i = 0; i < length; ++i)
    {
        const auto& below = points[(size_t) indices[i]];
        const auto& above = points[(size_t) indices[i] + 1];
        sinSins[i] = below.sinSin + fractions[i] * (above.sinSin - below.sinSin);
        sinCoses[i] = below.sinCos + fractions[i] * (above.sinCos - below.sinCos);
    }

    for (size_t i = 0; i < length; ++i)
    {
        const auto damping = 1.0f - limit ((float) resonances[i], 0.0f, 1.0f);
        const auto scale = 2.0f / (1.0f + 2.0f * damping * sinCoses[i]);
        coefficients[i] = { (1.0f - sinSins[i]) * scale - 1.0f, sinCoses[i] * scale, sinSins[i] * scale, damping };
    }
}
} // namespace zv
