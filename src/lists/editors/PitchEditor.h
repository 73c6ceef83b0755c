#pragma once

#include "lists/cells/ValueCells.h"
#include "lists/editors/EditorBase.h"

namespace zv
{
/** Edits the envelope, its amount and the pitch of the selected pitch rows. */
class PitchEditor final : public EditorBase
{
public:
    explicit PitchEditor (Controller& editController);

private:
    void refreshOwnControls() override;
    void layOutSecondRow() override;
    void drawLabels (juce::Graphics& g, const LabelPainter& labels) override;

    RowKnob amount { amountSetup };
    PitchCell pitch { controller };
};
} // namespace zv
