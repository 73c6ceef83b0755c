/*
 * Fits the shared envelope editor to the pitch list with an amount knob and a pitch control. Its
 * refresh differs from that of the other envelope editors: with several rows selected, the pitch
 * control and the follow rule are still updated, with -1 as their row. Offsets for the labels, and
 * one for the switch, come from named layout entries of four numbers each.
 */
#include "lists/editors/PitchEditor.h"

namespace zv
{
PitchEditor::PitchEditor (Controller& editController)
    : EditorBase (editController, editController.getPitchListState(),
                  { .list = ListType::pitch,
                    .title = "Pitch",
                    .setStage = { &Controller::setPitchAttackForSelection, &Controller::setPitchHoldForSelection,
                                  &Controller::setPitchDecayForSelection, &Controller::setPitchSustainForSelection,
                                  &Controller::setPitchReleaseForSelection },
                    .setFixedLength = &Controller::setPitchFixedLengthForSelection,
                    .closeButtonY = 172.0,
                    .firstKnobX = 190.0,
                    .firstKnobY = 2.0,
                    .knobGap = 50.0 })
{
    addKnob (amount, &Controller::setPitchEnvAmountForSelection);
    addChildComponent (pitch);
    // The name is also the label that drawLabels paints for this control.
    pitch.setName ("Pitch");
}

void PitchEditor::refreshOwnControls()
{
    const auto row = controller.getSingleSelectedRow (list);

    // The amount can only be read from a single row; with several selected the knob keeps its last
    // value.
    if (row != -1)
        amount.show (controller.getSelectedPitchStep().envAmount);

    // Unlike its siblings, this editor also offers the follow rule of several rows.
    followRule.setVisible (true);
    // The base has already done this for a single row; the call matters for several rows, where
    // the base doesn't reach the dropdown.
    followRule.showRow (row);
    pitch.showRow (row);
}

void PitchEditor::layOutSecondRow()
{
    constexpr auto y = 94.0;
    // The third number of this entry shifts the switch, and with it the whole row, since each
    // control is placed from the one before. drawLabels uses the other three for the "Fixed" and
    // "Free" texts.
    const auto switchOffset = layout->getPosition ("pitch_fixed_free_label_offset").c;

    placeFixedSwitch ({ 230.0 + switchOffset, y + knobSize / 2.0 }, knobSize / 5.0, knobSize / 3.0);
    placeAfter (fixedSwitch, amount, { 50.0, y, knobSize, knobSize });
    placeAfter (amount, pitch, { 50.0, y + 30.0, 65.0, 25.0 });
    placeAfter (pitch, followRule, { 50.0, y + 30.0, 200.0, 30.0 });
}

void PitchEditor::drawLabels (juce::Graphics&, const LabelPainter& labels)
{
    const auto [attackX, knobY, holdX, decayX] = layout->getPosition ("pitch_attack_hold_offset");
    const auto [sustainX, releaseX, typeX, amountX] = layout->getPosition ("pitch_sus_rel_type_amount_offset");
    const auto [pitchX, pitchY, followRuleX, typeY] = layout->getPosition ("pitch_pitch_label_offset");
    const auto fixedFree = layout->getPosition ("pitch_fixed_free_label_offset");

    drawStageLabels (labels, { attackX, holdX, decayX, sustainX, releaseX }, knobY);
    drawFixedFreeLabels (labels, fixedSwitch.getPosition(), fixedFree.a, fixedFree.b, fixedFree.d);
    // typeY is added to the stage labels' offset, so a change to knobY moves this label too.
    labels.drawBelow (fixedSwitch, { typeX, knobY + typeY });
    labels.drawBelow (amount, { amountX, knobY });
    labels.drawAt (pitch, { pitchX, pitchY });
    // Anchored to the pitch control so that both names share one height. No visibility check is
    // needed, because labels are drawn only with a selection and the dropdown is then shown.
    labels.draw (followRule.getName(), pitch.getPosition(), { followRuleX, pitchY });
}
} // namespace zv
