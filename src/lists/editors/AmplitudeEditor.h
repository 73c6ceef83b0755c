#pragma once

#include "lists/editors/EditorBase.h"

namespace zv
{
/** Edits the envelope, pan and gain of the selected amplitude rows. A whole drag of a knob is one undo step. */
class AmplitudeEditor final : public EditorBase
{
public:
    explicit AmplitudeEditor (Controller& editController);

private:
    void refreshOwnControls() override;
    void layOutSecondRow() override;
    void drawLabels (juce::Graphics& g, const LabelPainter& labels) override;
    juce::Point<int> getPanelImageSize (const juce::Image& image) const override;

    RowKnob pan, gain;
};
} // namespace zv
