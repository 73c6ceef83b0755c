/*
 * Adds silent rows to the effects list and reads a step's sends together.
 */
#include "model/EffectListState.h"

namespace zv
{
void EffectListState::addRow (int position)
{
    const Transaction transaction (*this);
    insertRow (
        position,
        { { IDs::follow_rule, 0 }, { IDs::delay_send, 0.0 }, { IDs::reverb_send, 0.0 }, { IDs::plate_send, 0.0 } });
}

EffectSends EffectListState::getSends (int row) const
{
    // Held across the three reads, so no edit under this lock falls between them.
    const juce::ScopedLock lock (documentLock);
    return { get (row, IDs::delay_send, 0.0), get (row, IDs::reverb_send, 0.0), get (row, IDs::plate_send, 0.0) };
}
} // namespace zv
