#pragma once

#include "model/EnvelopeListState.h"

namespace zv
{
/** The amplitude list: each step's gain, pan and amplitude envelope. */
class AmplitudeListState : public EnvelopeListState
{
public:
    AmplitudeListState (const juce::ValueTree& wrapped, juce::UndoManager* undo, const juce::CriticalSection& lock);

    /** Inserts a default amplitude row. A position outside the rows appends it. */
    void addRow (int position);

    AmplitudeStepValues getStep (int row) const;
    double getGain (int row) const { return get (row, IDs::gain, 0.0); }

    void setGain (int row, double decibels) { set (row, IDs::gain, decibels); }
    void setPan (int row, double pan) { set (row, IDs::pan, pan); }
    void setAmpAttack (int row, double length) { setStage (row, EnvelopeStage::attack, length); }
    void setAmpHold (int row, double length) { setStage (row, EnvelopeStage::hold, length); }
    void setAmpDecay (int row, double length) { setStage (row, EnvelopeStage::decay, length); }
    void setAmpSustain (int row, double level) { setStage (row, EnvelopeStage::sustain, level); }
    void setAmpRelease (int row, double length) { setStage (row, EnvelopeStage::release, length); }
};
} // namespace zv
