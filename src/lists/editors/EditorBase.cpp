/*
 * Runs the part that the envelope editors share, with a Design telling it which setters and
 * measurements to use. A refresh reads the envelope of a single selected row into the knobs and
 * the switch, then lets the derived editor update its own controls. An edit takes the opposite
 * path, through a member pointer of the Design to the controller. Layout and painting follow the
 * same pattern: the shared part comes first and the derived editor's hook last.
 */
#include "lists/editors/EditorBase.h"

#include "lists/editors/EnvelopeGraph.h"
#include "lists/editors/KnobTexts.h"
#include "model/Units.h"

namespace zv
{
namespace
{
struct Stage
{
    double EnvelopeValues::* value;
    KnobSetup knob;
};

// In the order of EnvelopeStage.
constexpr Stage stages[] {
    { &EnvelopeValues::attack, { "Attack", 0.0, 1.0, 0.0, 19, DotMode::fillFromStart, knobText::percent } },
    { &EnvelopeValues::hold, { "Hold", 0.0, 1.0, 0.0, 19, DotMode::fillFromStart, knobText::percent } },
    { &EnvelopeValues::decay, { "Decay", 0.01, 1.0, 0.01, 19, DotMode::fillFromStart, knobText::percent } },
    { &EnvelopeValues::sustain, { "Sustain", 0.0, 1.0, 1.0, 19, DotMode::fillFromStart, knobText::percent } },
    { &EnvelopeValues::release, { "Release", 0.01, 1.0, 0.01, 19, DotMode::fillFromStart, knobText::percent } },
};

// Sustain is left out because it is a level, not a length, and takes up no share of the step.
constexpr EnvelopeStage timedStages[] { EnvelopeStage::attack, EnvelopeStage::hold, EnvelopeStage::decay,
                                        EnvelopeStage::release };
} // namespace

const KnobSetup EditorBase::amountSetup { "Amount", -1.0, 1.0, 0.0, 19, DotMode::bipolar, knobText::signedPercent };

EditorBase::EditorBase (Controller& editController, const EnvelopeListState& listState, const Design& editorDesign)
    : RowEditor (editController, editorDesign.list, editorDesign.title),
      state (listState),
      design (editorDesign),
      stageKnobs { RowKnob (stages[0].knob), RowKnob (stages[1].knob), RowKnob (stages[2].knob),
                   RowKnob (stages[3].knob), RowKnob (stages[4].knob) }
{
    for (size_t i = 0; i < numStages; ++i)
        addStageKnob (EnvelopeStage (i));

    addChildComponent (fixedSwitch);
    fixedSwitch.setName ("Type");
    followRule.setName ("Follow Rule");
    fixedSwitch.onClick = [this] { (controller.*design.setFixedLength) (fixedSwitch.getToggleState()); };
}

juce::String EditorBase::timeText (double seconds)
{
    return seconds < 0.2 ? fixedText (seconds * 1000.0, 1) + "ms" : fixedText (seconds, 2) + "s";
}

// Sustain is written as it stands. The timed stages need more: their unit depends on the
// fixed/free setting, which is looked up at each call, so 0.15 reads as "15.0%" in a fixed
// envelope and as "150.0ms" in a free one.
void EditorBase::addStageKnob (EnvelopeStage stage)
{
    auto& knob = stageKnobs[(size_t) stage];
    const auto setStage = design.setStage[(size_t) stage];

    if (stage == EnvelopeStage::sustain)
    {
        addKnob (knob, setStage);
        return;
    }

    knob.textFromValueFunction = [this] (double length)
    { return isFixedLength() ? knobText::percent (length) : timeText (length); };

    addKnob (knob,
             [this, &knob, setStage] (double)
             {
                 // The limit has to be applied before the write. The setter then reads the knob
                 // again, because the callback's own argument still holds the value from before
                 // the limit.
                 if (isFixedLength())
                     keepInsideStep (knob);

                 (controller.*setStage) (knob.getValue());
             });
}

// Keeps the four timed stages of a fixed envelope within one step by holding back the knob being
// turned; the others don't move. With hold 0.2, decay 0.1 and release 0.1, the limit for attack is
// 0.6, so a turn to 0.7 ends at 0.6. The lengths come from the knobs, not from the rows.
void EditorBase::keepInsideStep (RowKnob& knob)
{
    auto limit = 1.0;

    for (const auto stage : timedStages)
        if (const auto& other = stageKnobs[(size_t) stage]; &other != &knob)
            limit -= other.getValue();

    knob.show (std::min (knob.getValue(), limit));
}

void EditorBase::refresh()
{
    const auto hasSelection = isSingleSelection() || isMultipleSelection();

    // Visibility is set before refreshOwnControls runs, so a derived editor can still override it
    // there.
    for (auto* child : getChildren())
        child->setVisible (child == &closeButton || (child == &followRule ? isSingleSelection() : hasSelection));

    if (isSingleSelection())
    {
        const auto envelope = state.getEnvelope (getCurrentRow());

        for (size_t i = 0; i < numStages; ++i)
            stageKnobs[i].show (envelope.*stages[i].value);

        // Without dontSendNotification, showing a row would trigger onClick and write the setting
        // back to the selection.
        fixedSwitch.setToggleState (envelope.fixedLength, juce::dontSendNotification);
        followRule.showRow (getCurrentRow());
    }

    if (hasSelection)
        refreshOwnControls();
}

void EditorBase::layOutControls()
{
    placeCloseButton (design.closeButtonY);
    place (stageKnobs.front(), { 0, getUpperHeight() }, { design.firstKnobX, design.firstKnobY, knobSize, knobSize });

    for (size_t i = 1; i < numStages; ++i)
        placeAfter (stageKnobs[i - 1], stageKnobs[i], { design.knobGap, design.firstKnobY, knobSize, knobSize });

    layOutSecondRow();
}

void EditorBase::placeFixedSwitch (juce::Point<double> centre, double width, double height)
{
    // The size comes first because setCentrePosition works out the top-left corner from the
    // current size.
    fixedSwitch.setSize (scaled (width), scaled (height));
    fixedSwitch.setCentrePosition (scaled (centre.x), getUpperHeight() + scaled (centre.y));
}

void EditorBase::paintContent (juce::Graphics& g, const LabelPainter& labels)
{
    const auto drawMessage = [&] (const juce::String& text)
    {
        labels.withHeight (23.0).drawIn (text, getLocalBounds().withTrimmedBottom (getUpperHeight()),
                                         juce::Justification::centred);
    };

    if (isSingleSelection())
    {
        EnvelopeGraph (getLocalBounds(), getScale(), layout->getSkinColour ("ColourUILines"))
            .draw (g, state.getEnvelope (getCurrentRow()));
    }
    else if (isMultipleSelection())
    {
        drawMessage ("Multiple " + getName().toLowerCase() + " rows selected");
    }
    else
    {
        // With nothing selected the controls are hidden, so their labels must be skipped as well.
        drawMessage ("No " + getName().toLowerCase() + " row selected");
        return;
    }

    drawLabels (g, labels);
}

void EditorBase::drawStageLabels (const LabelPainter& labels, const std::array<int, numStages>& xOffsets,
                                  int yOffset) const
{
    for (size_t i = 0; i < numStages; ++i)
        labels.drawBelow (stageKnobs[i], { xOffsets[i], yOffset });
}

// The anchor is in actual pixels, while x, fixedY and freeY are for UI scale 1 and get scaled when
// drawn.
void EditorBase::drawFixedFreeLabels (const LabelPainter& labels, juce::Point<int> anchor, int x, int fixedY,
                                      int freeY) const
{
    const auto smaller = labels.withHeight (15.0);

    smaller.draw ("Fixed (%)", anchor, { x, fixedY });
    smaller.draw ("Free (ms)", anchor, { x, freeY });
}
} // namespace zv
