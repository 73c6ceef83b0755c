#include "model/PitchListState.h"

namespace zv
{
PitchListState::PitchListState (const juce::ValueTree& wrapped, juce::UndoManager* undo,
                                const juce::CriticalSection& lock)
    : EnvelopeListState (
          wrapped, undo, lock,
          { IDs::pitch_attack, IDs::pitch_hold, IDs::pitch_decay, IDs::pitch_sustain, IDs::pitch_release })
{
}

void PitchListState::addRow (int position)
{
    const Transaction transaction (*this);
    insertRow (position, { { IDs::follow_rule, 0 },
                           { IDs::pitch, 60.0 },
                           { IDs::pitch_attack, 0.1 },
                           { IDs::pitch_hold, 0.1 },
                           { IDs::pitch_decay, 0.1 },
                           { IDs::pitch_sustain, 1.0 },
                           { IDs::pitch_release, 0.1 },
                           { IDs::pitch_env_amount, 0.0 },
                           { IDs::fixed_length, true } });
}

PitchStepValues PitchListState::getStep (int row) const
{
    const juce::ScopedLock lock (documentLock);
    return { getEnvelope (row), get (row, IDs::pitch, 60.0), getPitchEnvAmount (row) };
}
} // namespace zv
