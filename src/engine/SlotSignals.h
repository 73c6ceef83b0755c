#pragma once

#include "engine/dsp/Signal.h"
#include "model/Destinations.h"

#include <array>

namespace zv
{
/** The route sums of one run, sample by sample. A slot without routes is a steady 0. */
class SlotSignals
{
public:
    const Signal<>& operator[] (Slot slot) const { return signals[(size_t) slot]; }
    Signal<>& operator[] (Slot slot) { return signals[(size_t) slot]; }

    void record (Slot slot, size_t index, double sum) { signals[(size_t) slot].record (index, sum); }

    void clear()
    {
        for (auto& signal : signals)
            signal.record (0, 0.0);
    }

private:
    std::array<Signal<>, numSlots> signals;
};
} // namespace zv
