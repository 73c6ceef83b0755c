#pragma once

#include "engine/SlotSignals.h"
#include "engine/Steps.h"
#include "engine/inserts/CrusherInsert.h"
#include "engine/inserts/DelayInsert.h"
#include "engine/inserts/FilterInsert.h"
#include "engine/inserts/PhaserInsert.h"
#include "engine/inserts/ReverbInsert.h"

namespace zv
{
/** A voice's five inserts, all kept ready so that a note can take any of them without allocating. */
class InsertRack
{
public:
    /** Allocates, so not for the audio thread. */
    void prepare (double sampleRate);

    /** Puts the row's insert, as good as new, into the signal path; none for a type that does not exist. */
    void start (const InsertSettings&);

    void process (std::span<Frame> frames, const SlotSignals& sums)
    {
        if (inUse != nullptr)
            inUse->process (frames, sums[modulatedBy]);
    }

private:
    template <typename Insert, typename Params>
    void use (Insert&, const Params&, Slot);

    FilterInsert filter;
    PhaserInsert phaser;
    ReverbInsert reverb;
    DelayInsert delay;
    CrusherInsert crusher;

    InsertBase* inUse = nullptr;
    Slot modulatedBy = Slot::insertFilterFreq;
};
} // namespace zv
