/*
 * Supplies the filter list's stage names to the envelope code, creates default rows and gathers a
 * row's values into one step.
 */
#include "model/FilterListState.h"

namespace zv
{
// The names must follow the order of EnvelopeStage, since a stage's number is its index here.
FilterListState::FilterListState (const juce::ValueTree& wrapped, juce::UndoManager* undo,
                                  const juce::CriticalSection& lock)
    : EnvelopeListState (
          wrapped, undo, lock,
          { IDs::filter_attack, IDs::filter_hold, IDs::filter_decay, IDs::filter_sustain, IDs::filter_release })
{
}

void FilterListState::addRow (int position)
{
    const Transaction transaction (*this);
    // The four lengths total 0.4, so the row already fits its fixed length.
    insertRow (position, { { IDs::follow_rule, 0 },
                           { IDs::filter_cutoff, 70.0 },
                           { IDs::filter_res, 0.0 },
                           { IDs::filter_type, 0 },
                           { IDs::filter_attack, 0.1 },
                           { IDs::filter_hold, 0.1 },
                           { IDs::filter_decay, 0.1 },
                           { IDs::filter_sustain, 1.0 },
                           { IDs::filter_release, 0.1 },
                           { IDs::filter_env_amount, 0.0 },
                           { IDs::fixed_length, true } });
}

FilterStepValues FilterListState::getStep (int row) const
{
    // getEnvelope takes this lock again, which works because a CriticalSection is re-entrant.
    const juce::ScopedLock lock (documentLock);
    return { getEnvelope (row), getFilterType (row), getFilterCutoff (row), get (row, IDs::filter_res, 0.0),
             getFilterEnvAmount (row) };
}
} // namespace zv
