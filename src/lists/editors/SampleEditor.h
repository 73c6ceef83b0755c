#pragma once

#include "lists/cells/LengthDropdown.h"
#include "lists/cells/PlayModeDropdown.h"
#include "lists/cells/ValueCells.h"
#include "lists/editors/RowEditor.h"
#include "lists/inserts/InsertEffectButtonContainer.h"
#include "lists/waveform/WaveformPanel.h"
#include "uikit/controls/Switch.h"

namespace zv
{
/** Edits the selected sample row: its waveform and markers in the upper half, its settings in the lower half.

    With several rows selected it stays on the row last shown alone. The gain and the play mode then go to all of
    them, and the settings that only make sense for one row are hidden.
*/
class SampleEditor final : public RowEditor, public SampleMarkerView
{
public:
    explicit SampleEditor (Controller& editController);
    ~SampleEditor() override;

    void setLightKnobs (bool light);

    GridMode getGridMode() const override { return waveform.getGridMode(); }
    void updateMarkers() override { waveform.updateMarkers(); }

private:
    void refresh() override;
    void showControls (bool forAnySelection, bool forSingleRow, const SampleRowSettings& step);
    void refreshLoopControls (int row, const SampleRowSettings& step);

    void layOutControls() override;
    void layOutFirstRow();
    void layOutSecondRow();
    void placeFromSkin (juce::Component& control, juce::Point<int> anchor, juce::StringRef key) const;

    void paintContent (juce::Graphics& g, const LabelPainter& labels) override;
    void drawLabels (const LabelPainter& labels) const;
    juce::Point<int> getPanelImageSize (const juce::Image&) const override { return { getWidth(), getUpperHeight() }; }

    SampleListState& samples = controller.getSampleListState();
    const std::shared_ptr<SampleCache> sampleCache = SampleCache::getInstance();

    WaveformPanel waveform { controller };
    juce::Label errorLabel { "labelError", "Error loading sample" };
    PlayModeDropdown playMode { controller };
    LengthDropdown length { controller };
    hwk::UIKit::HorizontalSwitch loopSwitch, bpmSwitch;
    RowKnob loopLength, loopFade, speed, flux, gain { gainKnobSetup };
    TuneCell tune { controller };
    BPMCell bpm { controller };
    InsertEffectButtonContainer insertButtons { controller };
    FreeTimeCell freeTime { controller };
};
} // namespace zv
