#include "engine/dsp/StateVariableFilter.h"

#include <cmath>

namespace zv
{
template <FilterType output>
void StateVariableFilter::processAs (std::span<Frame> frames, const Signal<Coefficients>& coefficients)
{
    auto band = s1, low = s2;

    // The two integrators are solved for their next states directly, which keeps the chain of operations that one
    // sample waits for short. Each output is the mean of its integrator's state before and after.
    for (size_t i = 0; i < frames.size(); ++i)
    {
        const auto c = coefficients[i];
        const auto x = frames[i];
        const auto nextBand = band * c.keep + (x - low) * c.first;
        const auto nextLow = (low + band * c.first) + (x - low) * c.second;

        if constexpr (output == FilterType::lowPass)
            frames[i] = (low + nextLow) * 0.5f;
        else if constexpr (output == FilterType::bandPass)
            frames[i] = (band + nextBand) * 0.5f;
        else
            frames[i] = x - (band + nextBand) * c.damping - (low + nextLow) * 0.5f;

        band = nextBand;
        low = nextLow;
    }

    s1 = band;
    s2 = low;
}

void StateVariableFilter::process (std::span<Frame> frames, const Signal<Coefficients>& coefficients)
{
    switch (type)
    {
        case FilterType::lowPass: processAs<FilterType::lowPass> (frames, coefficients); break;
        case FilterType::bandPass: processAs<FilterType::bandPass> (frames, coefficients); break;
        case FilterType::highPass: processAs<FilterType::highPass> (frames, coefficients); break;
        default: break;
    }

    if (! std::isfinite (s1.left + s1.right + s2.left + s2.right))
        reset();
}
} // namespace zv
