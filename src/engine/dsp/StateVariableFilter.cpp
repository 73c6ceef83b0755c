#include "engine/dsp/StateVariableFilter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace zv
{
namespace
{
using Coefficients = StateVariableFilter::Coefficients;

/** Where one filter's frames and state lie, for the loop below. */
struct Lanes
{
    Frame* frames;
    Frame &s1, &s2;
};

/** The filter's loop, for one or more filters side by side. Each channel of each filter is a lane of its own, written
    out so that the compiler packs the lanes: the left and the right channel of one filter, or both channels of two.
    The coefficients of the filters at frame i are coefficientsAt (i)..., in their order.
*/
template <FilterType output, typename... CoefficientsAt>
void filterLanes (std::array<Lanes, sizeof...(CoefficientsAt)> filters, size_t length,
                  CoefficientsAt&&... coefficientsAt)
{
    constexpr auto lanes = 2 * sizeof...(CoefficientsAt);
    float band[lanes], low[lanes];

    for (size_t v = 0; v < filters.size(); ++v)
    {
        band[2 * v] = filters[v].s1.left, band[2 * v + 1] = filters[v].s1.right;
        low[2 * v] = filters[v].s2.left, low[2 * v + 1] = filters[v].s2.right;
    }

    // The two integrators are solved for their next states directly, which keeps the chain of operations that one
    // sample waits for short. Each output is the mean of its integrator's state before and after.
    for (size_t i = 0; i < length; ++i)
    {
        const std::array<Coefficients, sizeof...(CoefficientsAt)> c { coefficientsAt (i)... };
        float x[lanes], y[lanes];

        for (size_t v = 0; v < filters.size(); ++v)
            x[2 * v] = filters[v].frames[i].left, x[2 * v + 1] = filters[v].frames[i].right;

        for (size_t lane = 0; lane < lanes; ++lane)
        {
            const auto& k = c[lane / 2];
            const auto nextBand = band[lane] * k.keep + (x[lane] - low[lane]) * k.first;
            const auto nextLow = (low[lane] + band[lane] * k.first) + (x[lane] - low[lane]) * k.second;

            if constexpr (output == FilterType::lowPass)
                y[lane] = (low[lane] + nextLow) * 0.5f;
            else if constexpr (output == FilterType::bandPass)
                y[lane] = (band[lane] + nextBand) * 0.5f;
            else
                y[lane] = x[lane] - (band[lane] + nextBand) * k.damping - (low[lane] + nextLow) * 0.5f;

            band[lane] = nextBand;
            low[lane] = nextLow;
        }

        for (size_t v = 0; v < filters.size(); ++v)
            filters[v].frames[i] = { y[2 * v], y[2 * v + 1] };
    }

    for (size_t v = 0; v < filters.size(); ++v)
    {
        filters[v].s1 = { band[2 * v], band[2 * v + 1] };
        filters[v].s2 = { low[2 * v], low[2 * v + 1] };
    }
}

/** Reads the coefficients of a run from a given frame on. A steady signal is read at its one value throughout. */
class CoefficientsFrom
{
public:
    CoefficientsFrom (const Signal<Coefficients>& coefficients, size_t first, size_t length)
        : values (coefficients.isSteady() ? &coefficients[0]
                                          : coefficients.movingValues (first + length).data() + first),
          stride (coefficients.isSteady() ? 0 : 1)
    {
    }

    Coefficients operator() (size_t i) const { return values[i * stride]; }
    bool isSteady() const { return stride == 0; }

private:
    const Coefficients* values;
    size_t stride;
};

/** The loop for so many filters of one type side by side. Each type's loop is a function of its own, reached through
    a pointer, so that each is packed on its own: inlined together, they were not.
*/
template <size_t count>
using Loop = void (*) (std::array<Lanes, count>, size_t, std::array<CoefficientsFrom, count>);

template <FilterType output, size_t count>
void loop (std::array<Lanes, count> filters, size_t length, std::array<CoefficientsFrom, count> coefficients)
{
    // Steady coefficients, as in most runs, are read once, so that they stay in their registers.
    const auto isSteady = std::ranges::all_of (coefficients, &CoefficientsFrom::isSteady);
    const auto steady = [] (const CoefficientsFrom& from) { return [c = from (0)] (size_t) { return c; }; };

    std::apply (
        [&] (const auto&... from)
        {
            if (isSteady)
                filterLanes<output> (filters, length, steady (from)...);
            else
                filterLanes<output> (filters, length, from...);
        },
        coefficients);
}

/** The loop for a type of filter that is on. */
template <size_t count>
Loop<count> loopFor (FilterType type)
{
    return type == FilterType::lowPass    ? &loop<FilterType::lowPass, count>
           : type == FilterType::bandPass ? &loop<FilterType::bandPass, count>
                                          : &loop<FilterType::highPass, count>;
}
} // namespace

void StateVariableFilter::filterFrom (size_t first, std::span<Frame> frames, const Signal<Coefficients>& coefficients)
{
    if (isOn() && ! frames.empty())
        loopFor<1> (type) ({ { { frames.data(), s1, s2 } } }, frames.size(),
                           { CoefficientsFrom (coefficients, first, frames.size()) });
}

void StateVariableFilter::settle()
{
    if (! std::isfinite (s1.left + s1.right + s2.left + s2.right))
        reset();
}

void StateVariableFilter::process (std::span<Frame> frames, const Signal<Coefficients>& coefficients)
{
    filterFrom (0, frames, coefficients);
    settle();
}

void StateVariableFilter::processTogether (const Run& a, const Run& b)
{
    const auto common =
        a.filter.type == b.filter.type && a.filter.isOn() ? std::min (a.frames.size(), b.frames.size()) : size_t { 0 };

    if (common > 0)
        loopFor<2> (a.filter.type) (
            { { { a.frames.data(), a.filter.s1, a.filter.s2 }, { b.frames.data(), b.filter.s1, b.filter.s2 } } },
            common, { CoefficientsFrom (a.coefficients, 0, common), CoefficientsFrom (b.coefficients, 0, common) });

    for (const auto* run : { &a, &b })
    {
        run->filter.filterFrom (common, run->frames.subspan (common), run->coefficients);
        run->filter.settle();
    }
}
} // namespace zv
