#pragma once

#include "engine/SlotSignals.h"
#include "engine/Steps.h"
#include "engine/inserts/CrusherInsert.h"
#include "engine/inserts/DelayInsert.h"
#include "engine/inserts/FilterInsert.h"
#include "engine/inserts/InsertTail.h"
#include "engine/inserts/PhaserInsert.h"
#include "engine/inserts/ReverbInsert.h"

namespace zv
{
/** A voice's five inserts, all kept ready so that a note can take any of them without allocating. */
class InsertRack
{
public:
    /** Allocates, so not for the audio thread. Leaves no insert in the signal path. */
    void prepare (double sampleRate);

    /** Puts the row's insert, as good as new, into the signal path; none for a type that does not exist. */
    void start (const InsertSettings&);

    /** Runs one run of the voice through the insert. The voice's own sound lasts soundFrames of it, all of them while
        it sounds on; after that the insert rings out. Gives how many of the frames are heard: fewer than all once
        nothing more is to come, and from then on none.
    */
    size_t process (std::span<Frame> frames, const SlotSignals& sums, size_t soundFrames)
    {
        if (inUse == nullptr)
            return soundFrames;

        inUse->process (frames, sums[modulatedBy]);
        return soundFrames + tail.shape (frames.subspan (soundFrames), inUse->getResidueLevel());
    }

    /** Nothing more is to come once the voice's sound is over: there is no insert, or its tail has died away. */
    bool hasEnded() const { return inUse == nullptr || tail.isOver(); }

    /** Lets a ringing tail fade out within a few milliseconds. False when there was none to cut, or it was cut. */
    bool cutShort() { return ! hasEnded() && tail.cutShort(); }

private:
    template <typename Insert, typename Params>
    void use (Insert&, const Params&, Slot);

    FilterInsert filter;
    PhaserInsert phaser;
    ReverbInsert reverb;
    DelayInsert delay;
    CrusherInsert crusher;

    InsertTail tail;
    InsertBase* inUse = nullptr;
    Slot modulatedBy = Slot::insertFilterFreq;
};
} // namespace zv
