/*
 * Adapts the shared envelope editor to the filter list, adding knobs and a stepped switch for the
 * filter type. The base decides when these controls are refreshed, placed and labelled, and each
 * change goes to the controller for the selection. Most label offsets are looked up in the layout
 * by name, but the names beside the type switch have fixed coordinates.
 */
#include "lists/editors/FilterEditor.h"

#include "lists/editors/KnobTexts.h"

namespace zv
{
namespace
{
// The conversion to hertz is for the text only; the knob itself holds and writes the unconverted
// cutoff.
juce::String wholeHertzText (double cutoff)
{
    return wholeText (cutoffToHz (cutoff)) + "Hz";
}
} // namespace

FilterEditor::FilterEditor (Controller& editController)
    : EditorBase (editController, editController.getFilterListState(),
                  { .list = ListType::filter,
                    .title = "Filter",
                    .setStage = { &Controller::setFilterAttackForSelection, &Controller::setFilterHoldForSelection,
                                  &Controller::setFilterDecayForSelection, &Controller::setFilterSustainForSelection,
                                  &Controller::setFilterReleaseForSelection },
                    .setFixedLength = &Controller::setFilterFixedLengthForSelection,
                    .closeButtonY = 172.0,
                    .firstKnobX = 230.0,
                    .firstKnobY = 5.0,
                    .knobGap = 20.0 }),
      cutoff ({ "Cutoff", 0.0, maxCutoff, 70.0, 19, DotMode::fillFromStart, wholeHertzText }),
      resonance ({ "Res.", 0.0, 1.0, 0.0, 19, DotMode::fillFromStart, knobText::wholePercent })
{
    addKnob (amount, &Controller::setFilterEnvAmountForSelection);
    addKnob (cutoff, &Controller::setFilterCutoffForSelection);
    addKnob (resonance, &Controller::setFilterResForSelection);

    // Added hidden, like the other controls; the base's refresh shows it once a row is selected.
    addChildComponent (typeSwitch);
    // The switch holds a FilterType as a number in steps of one, so off and highPass must stay the
    // lowest and highest values and the types between them consecutive.
    typeSwitch.setRange ((double) FilterType::off, (double) FilterType::highPass, 1.0);
    typeSwitch.onValueChange = [this]
    { controller.setFilterTypeForSelection (FilterType ((int) typeSwitch.getValue())); };
}

void FilterEditor::refreshOwnControls()
{
    if (! isSingleSelection())
        return;

    const auto step = controller.getSelectedFilterStep();
    amount.show (step.envAmount);
    cutoff.show (step.cutoff);
    resonance.show (step.resonance);
    // A notification here would send the type straight back to the selection through
    // onValueChange.
    typeSwitch.setValue ((double) step.type, juce::dontSendNotification);
}

void FilterEditor::layOutSecondRow()
{
    constexpr auto y = 92.0;

    placeFixedSwitch ({ 298.0, y + 38.0 }, 25.0, 45.0);
    placeAfter (fixedSwitch, amount, { 20.0, y, knobSize, knobSize });
    placeAfter (amount, cutoff, { 20.0, y, knobSize, knobSize });
    placeAfter (cutoff, resonance, { 20.0, y, knobSize, knobSize });
    // Placed from cutoff, not from resonance. Resonance takes the first 100 of the 138 (a gap of
    // 20 and its own 80), which leaves 38 between it and the switch.
    placeAfter (cutoff, typeSwitch, { 138.0, y + 10.0, 20.0, 60.0 });
    placeAfter (typeSwitch, followRule, { 65.0, y + 22.0, 200.0, 30.0 });
}

void FilterEditor::drawLabels (juce::Graphics& g, const LabelPainter& labels)
{
    const auto [attackX, stageY, holdX, decayX] = layout->getPosition ("filter_attack_hold_decay_offset");
    const auto [sustainX, releaseX, typeX, typeY] = layout->getPosition ("filter_sus_rel_type_offset");
    const auto [amountX, knobY, cutoffX, resonanceX] = layout->getPosition ("filter_amount_cutoff_res_offset");
    const auto fixedFree = layout->getPosition ("filter_fixed_free_label_offset");
    const auto follow = layout->getPosition ("filter_type_follow_offset");

    drawStageLabels (labels, { attackX, holdX, decayX, sustainX, releaseX }, stageY);
    // The empty anchor makes these offsets count from the editor's top-left corner, so the two
    // texts don't follow the switch when it moves.
    drawFixedFreeLabels (labels, {}, fixedFree.a, fixedFree.b, fixedFree.c);
    // typeX and typeY belong to the fixed/free switch, whose name is "Type", and not to
    // typeSwitch.
    labels.drawAt (fixedSwitch, { typeX, typeY });
    labels.drawBelow (amount, { amountX, knobY });
    labels.drawBelow (cutoff, { cutoffX, knobY });
    labels.drawBelow (resonance, { resonanceX, knobY });
    drawTypeLabels (g);

    if (followRule.isVisible())
        labels.drawAt (followRule, { follow.c, follow.d });
}

void FilterEditor::drawTypeLabels (juce::Graphics& g) const
{
    // The names are as quiet as their tick lines: the switch beside them shows the choice.
    const auto colour = layout->getSkinColour ("ColourUILines");
    const LabelPainter labels (g, getScale(), colour, 15.0);
    // These coordinates are not derived from typeSwitch, so a change to its place in
    // layOutSecondRow needs a matching change here.
    const auto x = scaled (660);
    auto y = (float) scaled (300);

    for (const auto* name : { "HP", "BP", "LP", "Off" })
    {
        g.setColour (colour);
        g.drawLine ((float) x, y, (float) (x + scaled (20)), y);
        // The box is 20 pixels high and starts 10 above the tick, which centres the name on it at
        // any scale.
        labels.drawIn (name, { x + scaled (25), (int) y - 10, 90, 20 }, juce::Justification::centredLeft);
        // y stays a float so that the fractions add up: at scale 1 the ticks lie at 300, 314.125,
        // 328.25 and 342.375.
        y += (float) (14.125 * getScale());
    }
}
} // namespace zv
