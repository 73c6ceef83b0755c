/*
 * Rows are attributes in the document's tree; this adds the amplitude defaults and reads a step,
 * while the envelope stages are left to the base class.
 */
#include "model/AmplitudeListState.h"

namespace zv
{
// The names stand in the order of EnvelopeStage, which has to be kept if either changes.
AmplitudeListState::AmplitudeListState (const juce::ValueTree& wrapped, juce::UndoManager* undo,
                                        const juce::CriticalSection& lock)
    : EnvelopeListState (wrapped, undo, lock,
                         { IDs::amp_attack, IDs::amp_hold, IDs::amp_decay, IDs::amp_sustain, IDs::amp_release })
{
}

void AmplitudeListState::addRow (int position)
{
    // The named object lives until the function returns, so it spans the insertion.
    const Transaction transaction (*this);
    insertRow (position, { { IDs::follow_rule, 0 },
                           { IDs::pan, 0.0 },
                           { IDs::gain, 0.0 },
                           { IDs::amp_attack, 0.01 },
                           { IDs::amp_hold, 0.1 },
                           { IDs::amp_decay, 0.1 },
                           { IDs::amp_sustain, 1.0 },
                           { IDs::amp_release, 0.1 },
                           { IDs::fixed_length, true } });
}

AmplitudeStepValues AmplitudeListState::getStep (int row) const
{
    // One lock covers the three reads, so a step can't mix values from before and after an edit
    // made under the same lock.
    const juce::ScopedLock lock (documentLock);
    return { getEnvelope (row), getGain (row), get (row, IDs::pan, 0.0) };
}
} // namespace zv
