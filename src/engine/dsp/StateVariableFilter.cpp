#include "engine/dsp/StateVariableFilter.h"

#include <cmath>

namespace zv
{
namespace
{
/** The filter's loop, with the left and the right channel written out as a pair so that the compiler packs them. */
template <FilterType output, typename CoefficientsAt>
void filterPairs (std::span<Frame> frames, Frame& s1, Frame& s2, CoefficientsAt&& coefficientsAt)
{
    float band[] { s1.left, s1.right }, low[] { s2.left, s2.right };

    // The two integrators are solved for their next states directly, which keeps the chain of operations that one
    // sample waits for short. Each output is the mean of its integrator's state before and after.
    for (size_t i = 0; i < frames.size(); ++i)
    {
        const auto c = coefficientsAt (i);
        const float x[] { frames[i].left, frames[i].right };
        float y[2];

        for (size_t channel = 0; channel < 2; ++channel)
        {
            const auto nextBand = band[channel] * c.keep + (x[channel] - low[channel]) * c.first;
            const auto nextLow = (low[channel] + band[channel] * c.first) + (x[channel] - low[channel]) * c.second;

            if constexpr (output == FilterType::lowPass)
                y[channel] = (low[channel] + nextLow) * 0.5f;
            else if constexpr (output == FilterType::bandPass)
                y[channel] = (band[channel] + nextBand) * 0.5f;
            else
                y[channel] = x[channel] - (band[channel] + nextBand) * c.damping - (low[channel] + nextLow) * 0.5f;

            band[channel] = nextBand;
            low[channel] = nextLow;
        }

        frames[i] = { y[0], y[1] };
    }

    s1 = { band[0], band[1] };
    s2 = { low[0], low[1] };
}
} // namespace

template <FilterType output>
void StateVariableFilter::processAs (std::span<Frame> frames, const Signal<Coefficients>& coefficients)
{
    if (coefficients.isSteady())
        filterPairs<output> (frames, s1, s2, [c = coefficients[0]] (size_t) { return c; });
    else
        filterPairs<output> (frames, s1, s2, [&coefficients] (size_t i) { return coefficients[i]; });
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
