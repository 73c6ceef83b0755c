/*
 * Supplies the shared envelope editor with the amplitude list's setters and measurements, and adds
 * two knobs of its own. The base calls back into this class to refresh those knobs, to lay them
 * out below the stage knobs and to draw the names. Edits go the other way, from a knob to a
 * controller setter that works on the selection.
 */
#include "lists/editors/AmplitudeEditor.h"

namespace zv
{
// The stage setters share one signature, so a wrong order in setStage would still compile and make
// a knob write another stage.
AmplitudeEditor::AmplitudeEditor (Controller& editController)
    : EditorBase (editController, editController.getAmplitudeListState(),
                  { .list = ListType::amplitude,
                    .title = "Amplitude",
                    .setStage = { &Controller::setAmpAttackForSelection, &Controller::setAmpHoldForSelection,
                                  &Controller::setAmpDecayForSelection, &Controller::setAmpSustainForSelection,
                                  &Controller::setAmpReleaseForSelection },
                    .setFixedLength = &Controller::setAmpFixedLengthForSelection,
                    .closeButtonY = 200.0,
                    .firstKnobX = 250.0,
                    .firstKnobY = 0.0,
                    .knobGap = 10.0 }),
      pan ({ "Pan", -1.0, 1.0, 0.0, 19, DotMode::bipolarPlain, panText }),
      gain (gainKnobSetup)
{
    addKnob (pan, &Controller::setPanForSelection);
    addKnob (gain, [this] (double decibels) { controller.setGainForSelection (decibels, GainTarget::amplitude); });

    // Comes after both addKnob calls so that pan and gain get the same undo handling as the stage
    // knobs added by the base.
    for (auto* knob : getKnobs())
    {
        knob->onMouseDown = [this] (const juce::MouseEvent&) { controller.getUndo().paused = true; };
        knob->onMouseUp = [this] (const juce::MouseEvent&) { controller.getUndo().paused = false; };
    }
}

void AmplitudeEditor::refreshOwnControls()
{
    // Several rows have no single value to show, so both knobs stay as they are.
    if (! isSingleSelection())
        return;

    const auto step = controller.getSelectedAmplitudeStep();
    pan.show (step.pan);
    gain.show (step.gain);
}

void AmplitudeEditor::layOutSecondRow()
{
    constexpr auto y = 90.0;

    // Each control is placed from the one before it, so moving the switch moves the whole row.
    placeFixedSwitch ({ 290.0, y + knobSize / 2.0 }, knobSize / 5.0, knobSize / 3.0);
    placeAfter (fixedSwitch, pan, { 20.0, y, knobSize, knobSize });
    placeAfter (pan, gain, { 10.0, y, knobSize, knobSize });
    placeAfter (gain, followRule, { 10.0, y + knobSize / 3.0, 200.0, 30.0 });
}

void AmplitudeEditor::drawLabels (juce::Graphics&, const LabelPainter& labels)
{
    drawStageLabels (labels, { 19, 25, 20, 18, 18 }, -7);
    drawFixedFreeLabels (labels, fixedSwitch.getBounds().getBottomLeft(), -57, -31, -7);
    labels.drawBelow (fixedSwitch, { -7, 18 });
    labels.drawBelow (pan, { 29, -7 });
    labels.drawBelow (gain, { 24, -7 });

    if (followRule.isVisible())
        labels.drawBelow (followRule, { 40, 17 });
}

juce::Point<int> AmplitudeEditor::getPanelImageSize (const juce::Image& image) const
{
    return { scaled (image.getWidth()), getUpperHeight() };
}
} // namespace zv
