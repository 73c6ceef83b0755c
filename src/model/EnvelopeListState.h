#pragma once

#include "model/ListStateBase.h"
#include "model/StepValues.h"

#include <array>

namespace zv
{
/** A list whose rows have an envelope: the amplitude, pitch and filter lists.

    While a row has a fixed length, an edit that makes its four lengths add up to more than one note scales them back.
*/
class EnvelopeListState : public ListStateBase
{
public:
    void setStage (int row, EnvelopeStage stage, double value);
    void setFixedLength (int row, bool fixed);

    bool getFixedLength (int row) const { return get (row, IDs::fixed_length, true); }
    EnvelopeValues getEnvelope (int row) const;

protected:
    /** The list's attribute for each EnvelopeStage. */
    using StageNames = std::array<juce::Identifier, 5>;

    EnvelopeListState (const juce::ValueTree& wrapped, juce::UndoManager* undo, const juce::CriticalSection& lock,
                       StageNames names);

private:
    const juce::Identifier& nameOf (EnvelopeStage stage) const { return stageNames[(size_t) stage]; }
    void normaliseEnvelope (int row);

    const StageNames stageNames;
};
} // namespace zv
