#pragma once

#include "lists/editors/RowEditor.h"
#include "uikit/controls/Switch.h"

#include <array>

namespace zv
{
/** The base of the amplitude, pitch and filter row editors: the envelope's five knobs, its fixed/free switch and its
    graph. With several rows selected, the knobs keep what they showed last and write to all of those rows.
*/
class EditorBase : public RowEditor
{
public:
    /** "150.0ms" below a fifth of a second, "0.20s" from there on. */
    static juce::String timeText (double seconds);

protected:
    static constexpr size_t numStages = 5;
    static constexpr double knobSize = 80.0;

    /** The knob for how far the pitch or filter envelope reaches. */
    static const KnobSetup amountSetup;

    /** What sets one envelope editor apart from the others. */
    struct Design
    {
        ListType list;
        const char* title;
        std::array<void (Controller::*) (double), numStages> setStage; // in the order of EnvelopeStage
        void (Controller::*setFixedLength) (bool);
        double closeButtonY;
        double firstKnobX, firstKnobY, knobGap; // y from the top of the lower half
    };

    EditorBase (Controller& editController, const EnvelopeListState& listState, const Design& editorDesign);

    /** Shows the values that only this list's rows have. Called with one row selected, or with several. */
    virtual void refreshOwnControls() = 0;

    /** Places the fixed/free switch, the follow-rule dropdown and the editor's own controls. */
    virtual void layOutSecondRow() = 0;
    virtual void drawLabels (juce::Graphics& g, const LabelPainter& labels) = 0;

    /** Each label's offset from its knob's bottom-left corner. */
    void drawStageLabels (const LabelPainter& labels, const std::array<int, numStages>& xOffsets, int yOffset) const;
    void drawFixedFreeLabels (const LabelPainter& labels, juce::Point<int> anchor, int x, int fixedY, int freeY) const;

    /** Centres the fixed/free switch on a point; y is from the top of the lower half. */
    void placeFixedSwitch (juce::Point<double> centre, double width, double height);

    hwk::UIKit::VerticalSwitch fixedSwitch;

private:
    void refresh() final;
    void layOutControls() final;
    void paintContent (juce::Graphics& g, const LabelPainter& labels) final;

    void addStageKnob (EnvelopeStage stage);
    void keepInsideStep (RowKnob& knob);
    bool isFixedLength() const { return state.getFixedLength (getCurrentRow()); }

    const EnvelopeListState& state;
    const Design design;
    std::array<RowKnob, numStages> stageKnobs;
};
} // namespace zv
