#pragma once

#include "lists/editors/EditorBase.h"
#include "uikit/controls/MultiSwitch.h"

namespace zv
{
/** Edits the envelope, its amount, and the type, cutoff and resonance of the selected filter rows. */
class FilterEditor final : public EditorBase
{
public:
    explicit FilterEditor (Controller& editController);

private:
    void refreshOwnControls() override;
    void layOutSecondRow() override;
    void drawLabels (juce::Graphics& g, const LabelPainter& labels) override;
    void drawTypeLabels (juce::Graphics& g) const;

    RowKnob amount { amountSetup }, cutoff, resonance;
    hwk::UIKit::VerticalMultiSwitch typeSwitch;
};
} // namespace zv
