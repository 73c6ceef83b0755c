#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

/** Keeping numbers in range, whatever a host or a stored song hands in. */
namespace zv
{
/** The value held within low..high; NaN gives low. */
template <typename Number>
constexpr Number limit (Number value, std::type_identity_t<Number> low, std::type_identity_t<Number> high)
{
    // In this order NaN gives low, and each step is the processor's own minimum or maximum, also packed in a loop.
    return std::min (std::max (low, value), high);
}

/** A number of samples without its fraction: never negative, and never more than an int holds. */
constexpr int wholeSamples (double samples)
{
    return (int) limit (samples, 0.0, std::numeric_limits<int>::max());
}

/** What may circulate in a feedback path: 80 dB over full scale, so that a runaway stays finite and can die down.
    NaN circulates as silence. */
inline float limitFeedback (float sample)
{
    return std::isnan (sample) ? 0.0f : limit (sample, -1.0e4f, 1.0e4f);
}
} // namespace zv
