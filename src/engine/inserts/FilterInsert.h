/*
 * Declares the voice filter, which keeps its cutoff unconverted between start and process so that
 * modulation can be added before the change to Hz.
 */
#pragma once

#include "engine/dsp/ModLadderFilter.h"
#include "engine/inserts/InsertBase.h"
#include "model/InsertParams.h"

namespace zv
{
/** A ladder filter. Modulation moves its cutoff. */
class FilterInsert final : public InsertBase
{
public:
    void prepare (double newSampleRate) override;
    void start (const InsertFilterParams&);
    void process (std::span<Frame>, const Signal<>& modulation) override;

private:
    ModLadderFilter<float> ladder;
    double cutoff = 0.0;
    bool isOn = false;
};
} // namespace zv
