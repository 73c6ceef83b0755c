/*
 * Edits and reads the envelopes of list rows, keeping fixed-length ones within one note. Each
 * setter writes its value first and then calls normaliseEnvelope inside the same transaction, so
 * the scaling sees the new value.
 */
#include "model/EnvelopeListState.h"

namespace zv
{
EnvelopeListState::EnvelopeListState (const juce::ValueTree& wrapped, juce::UndoManager* undo,
                                      const juce::CriticalSection& lock, StageNames names)
    : ListStateBase (wrapped, undo, lock), stageNames (std::move (names))
{
}

void EnvelopeListState::setStage (int row, EnvelopeStage stage, double value)
{
    const Transaction transaction (*this);
    write (tree.getChild (row), nameOf (stage), value);

    // Sustain is a level, not a length, so it cannot change the total.
    if (stage != EnvelopeStage::sustain)
        normaliseEnvelope (row);
}

void EnvelopeListState::setFixedLength (int row, bool fixed)
{
    const Transaction transaction (*this);
    write (tree.getChild (row), IDs::fixed_length, fixed);
    normaliseEnvelope (row);
}

EnvelopeValues EnvelopeListState::getEnvelope (int row) const
{
    const juce::ScopedLock lock (documentLock);

    // Decay and release fall back to 0.01 rather than 0, and sustain to full level.
    return { .attack = get (row, nameOf (EnvelopeStage::attack), 0.0),
             .hold = get (row, nameOf (EnvelopeStage::hold), 0.0),
             .decay = get (row, nameOf (EnvelopeStage::decay), 0.01),
             .sustain = get (row, nameOf (EnvelopeStage::sustain), 1.0),
             .release = get (row, nameOf (EnvelopeStage::release), 0.01),
             .fixedLength = getFixedLength (row) };
}

void EnvelopeListState::normaliseEnvelope (int row)
{
    const auto envelope = getEnvelope (row);
    const auto total = envelope.attack + envelope.hold + envelope.decay + envelope.release;

    // A total of exactly 1 is left alone, and short envelopes are never stretched.
    if (! envelope.fixedLength || total <= 1.0)
        return;

    const auto target = tree.getChild (row);
    // Lengths 0.8, 0.4, 0.2 and 0.2 total 1.6, so the scale is 0.625 and they become 0.5, 0.25,
    // 0.125 and 0.125.
    const auto scale = 1.0 / total;

    write (target, nameOf (EnvelopeStage::attack), envelope.attack * scale);
    write (target, nameOf (EnvelopeStage::hold), envelope.hold * scale);
    write (target, nameOf (EnvelopeStage::decay), envelope.decay * scale);
    write (target, nameOf (EnvelopeStage::release), envelope.release * scale);
}
} // namespace zv
