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

private:
    template <FilterType>
    void processAs (std::span<Frame>, const Signal<Coefficients>&);

    FilterType type = FilterType::lowPass;
    Frame s1 {}, s2 {};
};
} // namespace zv
