#pragma once

#include "model/EnvelopeListState.h"

namespace zv
{
/** The pitch list: each step's note and pitch envelope. */
class PitchListState : public EnvelopeListState
{
public:
    PitchListState (const juce::ValueTree& wrapped, juce::UndoManager* undo, const juce::CriticalSection& lock);

    /** Inserts a default pitch row. A position outside the rows appends it. */
    void addRow (int position);

    PitchStepValues getStep (int row) const;
    // A row without an amount plays no envelope, and shows and edits as one that has 0.
    double getPitchEnvAmount (int row) const { return get (row, IDs::pitch_env_amount, 0.0); }

    void setPitch (int row, double note) { set (row, IDs::pitch, note); }
    void setPitchEnvAmount (int row, double amount) { set (row, IDs::pitch_env_amount, amount); }
    void setPitchAttack (int row, double length) { setStage (row, EnvelopeStage::attack, length); }
    void setPitchHold (int row, double length) { setStage (row, EnvelopeStage::hold, length); }
    void setPitchDecay (int row, double length) { setStage (row, EnvelopeStage::decay, length); }
    void setPitchSustain (int row, double level) { setStage (row, EnvelopeStage::sustain, level); }
    void setPitchRelease (int row, double length) { setStage (row, EnvelopeStage::release, length); }
};
} // namespace zv
