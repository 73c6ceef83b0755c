#pragma once

#include <juce_core/juce_core.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

namespace zv
{
/** The engine renders in runs: stretches of at most this many samples within which no note begins or ends. */
inline constexpr size_t maxRunLength = 128;

/** Where a voice takes what an envelope moves at control rate, the exact values lie this many samples apart, counted
    from the start of the envelope's stage.
*/
inline constexpr size_t controlInterval = 16;

/** A value for each sample of a run.

    Most values stand still most of the time. Such a signal is steady: it holds a single value, and whatever follows
    from steady signals alone is worked out once for the run (see combine).
*/
template <typename Value = double>
class Signal
{
public:
    /** A steady signal. */
    Signal (Value value = {}) { values[0] = value; }

    /** A moving signal whose value at each sample is valueAt (index), asked for in rising order. */
    template <typename Function>
    Signal (size_t length, Function&& valueAt) : steady (false)
    {
        values[0] = {};

        for (size_t i = 0; i < length; ++i)
            values[i] = valueAt (i);
    }

    /** A moving signal that fill writes in place, given the span of its first length values. A loop over that span
        can be packed, and nothing is copied.
    */
    template <typename Filler>
    static Signal filledBy (size_t length, Filler&& fill)
    {
        Signal signal;
        signal.fillWith (length, fill);
        return signal;
    }

    /** Makes this a moving signal that fill writes in place, as filledBy does. */
    template <typename Filler>
    void fillWith (size_t length, Filler&& fill)
    {
        steady = false;
        fill (std::span (values).first (length));
    }

    /** Makes this a steady signal of that value. */
    void hold (Value value)
    {
        values[0] = value;
        steady = true;
    }

    /** Fills the signal sample by sample, from index 0. It stays steady for as long as the values are equal. */
    void record (size_t index, Value value)
    {
        values[index] = value;
        steady = index == 0 || (steady && value == values[0]);
    }

    bool isSteady() const { return steady; }

    /** Writes base plus the signal into as many values as there are, in a loop that can be packed. */
    template <typename Sum>
    void addedTo (Sum base, std::span<Sum> sums) const
    {
        if (steady)
            std::fill (sums.begin(), sums.end(), base + values[0]);
        else
            for (size_t i = 0; i < sums.size(); ++i)
                sums[i] = base + values[i];
    }

    const Value& operator[] (size_t index) const { return steady ? values[0] : values[index]; }

    /** The first length values of a moving signal, for loops that read them without asking at each sample whether
        the signal is steady. */
    std::span<const Value> movingValues (size_t length) const
    {
        jassert (! steady);
        return std::span (values).first (length);
    }

private:
    std::array<Value, maxRunLength> values;
    bool steady = true;
};

/** Whether both signals hold at that sample, after the first, the values of the sample before. */
template <typename Value>
bool standStillTogetherAt (const Signal<Value>& first, const Signal<Value>& second, size_t index)
{
    return first[index] == first[index - 1] && second[index] == second[index - 1];
}

/** The signal that a formula makes of other signals, sample by sample. */
template <typename Formula, typename... Values>
auto combine (size_t length, Formula&& formula, const Signal<Values>&... inputs)
{
    using Result = Signal<decltype (formula (inputs[0]...))>;

    if ((inputs.isSteady() && ...))
        return Result (formula (inputs[0]...));

    return Result (length, [&] (size_t i) { return formula (inputs[i]...); });
}
} // namespace zv
