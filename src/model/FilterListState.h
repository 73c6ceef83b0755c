#pragma once

#include "model/EnvelopeListState.h"

namespace zv
{
/** The filter list: each step's voice filter and filter envelope. */
class FilterListState : public EnvelopeListState
{
public:
    FilterListState (const juce::ValueTree& wrapped, juce::UndoManager* undo, const juce::CriticalSection& lock);

    /** Inserts a default filter row. A position outside the rows appends it. */
    void addRow (int position);

    FilterStepValues getStep (int row) const;
    FilterType getFilterType (int row) const { return get (row, IDs::filter_type, FilterType::off); }
    double getFilterCutoff (int row) const { return get (row, IDs::filter_cutoff, 70.0); }
    // A row without an amount plays no envelope, and shows and edits as one that has 0.
    double getFilterEnvAmount (int row) const { return get (row, IDs::filter_env_amount, 0.0); }

    void setFilterType (int row, FilterType type) { set (row, IDs::filter_type, type); }
    void setFilterCutoff (int row, double cutoff) { set (row, IDs::filter_cutoff, cutoff); }
    void setFilterRes (int row, double resonance) { set (row, IDs::filter_res, resonance); }
    void setFilterEnvAmount (int row, double amount) { set (row, IDs::filter_env_amount, amount); }
    void setFilterAttack (int row, double length) { setStage (row, EnvelopeStage::attack, length); }
    void setFilterHold (int row, double length) { setStage (row, EnvelopeStage::hold, length); }
    void setFilterDecay (int row, double length) { setStage (row, EnvelopeStage::decay, length); }
    void setFilterSustain (int row, double level) { setStage (row, EnvelopeStage::sustain, level); }
    void setFilterRelease (int row, double length) { setStage (row, EnvelopeStage::release, length); }
};
} // namespace zv
