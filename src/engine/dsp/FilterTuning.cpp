#include "engine/dsp/FilterTuning.h"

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
} // namespace zv
