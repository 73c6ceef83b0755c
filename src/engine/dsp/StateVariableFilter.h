#pragma once

#include "engine/dsp/Frame.h"
#include "engine/dsp/Signal.h"
#include "model/Codes.h"

#include <span>

namespace zv
{
/** A voice's two-pole filter, in the topology-preserving form that stays calm under fast modulation. Audio thread. */
class StateVariableFilter
{
public:
    /** With g = tan (pi * cutoff / sample rate), R = 1 - resonance and d = 1 + 2Rg + g * g. */
    struct Coefficients
    {
        float keep;    // 2 / d - 1
        float first;   // 2g / d
        float second;  // 2g * g / d
        float damping; // R
    };

    /** A filter that is off, or of a type that does not exist, passes its input and keeps its state. */
    void setType (FilterType newType) { type = newType; }
    bool isOn() const { return type >= FilterType::lowPass && type <= FilterType::highPass; }

    void reset() { s1 = s2 = {}; }

    /** Filters in place. Input that is not finite spoils no more than the rest of this call. */
    void process (std::span<Frame>, const Signal<Coefficients>&);

    /** Frames for a filter to work on, and their coefficients. */
    struct Run
    {
        StateVariableFilter& filter;
        std::span<Frame> frames;
        const Signal<Coefficients>& coefficients;
    };

    /** Does what process does for each of two filters, with the same result, but in one loop over both for as long as
        both have frames and are of one type. The two must be different filters.
    */
    static void processTogether (const Run&, const Run&);

private:
    void filterFrom (size_t first, std::span<Frame>, const Signal<Coefficients>&);
    void settle();

    FilterType type = FilterType::lowPass;
    Frame s1 {}, s2 {};
};
} // namespace zv
