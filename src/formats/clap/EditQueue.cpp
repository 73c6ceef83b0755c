/*
 * Edits go from push() into an unbounded backlog, from there through refill() into the ring that
 * the fifo indexes, and out of it in sendTo(). The two threads share only the ring, while the
 * backlog belongs to the message thread.
 */
#include "formats/clap/EditQueue.h"

#include "formats/clap/Events.h"

namespace zv::clap
{
namespace
{
bool send (const EditQueue::Edit& edit, const abi::OutputEvents& events)
{
    if (edit.type == abi::EventType::paramValue)
    {
        const auto event = paramValueEvent (edit.paramId, edit.value);
        return events.tryPush (&events, &event.header);
    }

    const abi::ParamGestureEvent event { headerFor<abi::ParamGestureEvent> (edit.type), edit.paramId };
    return events.tryPush (&events, &event.header);
}
} // namespace

void EditQueue::push (const Edit& edit)
{
    // Of a run of values that has to wait, only the last matters.
    if (! backlog.empty() && backlog.back().type == edit.type && backlog.back().paramId == edit.paramId)
        backlog.pop_back();

    backlog.push_back (edit);
    refill();
}

bool EditQueue::refill()
{
    // An AbstractFifo keeps one slot empty, so 512 slots hold 511 edits and the next one stays in
    // the backlog.
    for (; ! backlog.empty() && fifo.getFreeSpace() > 0; backlog.pop_front())
        fifo.write (1).forEach ([this] (int slot) { slots[static_cast<size_t> (slot)] = backlog.front(); });

    return fifo.getNumReady() > 0;
}

void EditQueue::sendTo (const abi::OutputEvents& events)
{
    for (auto waiting = fifo.getNumReady(); waiting > 0; --waiting)
    {
        int slot = 0, size = 0, wrappedSlot = 0, wrappedSize = 0;
        fifo.prepareToRead (1, slot, size, wrappedSlot, wrappedSize);

        // A refused edit is not marked as read, so the next call offers it first and the order of
        // begin, value and end holds.
        if (! send (slots[static_cast<size_t> (slot)], events))
            return;

        fifo.finishedRead (1);
    }
}
} // namespace zv::clap
