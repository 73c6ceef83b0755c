/*
 * Shows the selected sample row and sends edits of it to the controller. A change of the
 * selection, the list or the sample cache leads to refresh(), which loads the row's settings into
 * the controls and then decides which of them are visible. The base class lays out and paints
 * afterwards, and both steps read that visibility: the speed knob, for example, moves its
 * neighbours and dims two labels. What appears depends on how many rows are selected, whether the
 * sample loaded and whether the play mode stretches.
 */
#include "lists/editors/SampleEditor.h"

#include "lists/editors/KnobTexts.h"

namespace zv
{
namespace
{
using Components = std::initializer_list<juce::Component*>;

// In sample frames. These are the widest limits of the loop length knob, and refreshLoopControls()
// lowers the upper one for a short region.
constexpr auto shortestLoop = 100.0, longestLoop = 3000.0;
constexpr auto knobSize = 60.0;
constexpr auto fill = DotMode::fillFromStart;

juce::String loopLengthText (double frames)
{
    return wholeText (frames) + " samples";
}
} // namespace

// These four knobs have no default value, so RowKnob gives them no double-click value and they
// wait for refresh() to show one.
SampleEditor::SampleEditor (Controller& editController)
    : RowEditor (editController, ListType::sample, "Sample"),
      loopLength ({ "Length", shortestLoop, longestLoop, {}, 27, fill, loopLengthText }),
      loopFade ({ "Cross %", 0.0, 0.5, {}, 19, fill, knobText::wholePercent }),
      speed ({ "Speed", 0.01, 2.0, {}, 19, fill, knobText::wholePercent }),
      flux ({ "Flux", 2.0, 200.0, {}, 31, fill, knobText::oneDecimal })
{
    // Added hidden, since showControls() decides later which of them appear.
    for (auto* control : Components { &waveform, &errorLabel, &playMode, &length, &loopSwitch, &tune, &insertButtons,
                                      &bpmSwitch, &bpm, &freeTime })
        addChildComponent (control);

    // The base class has already added the close button and others, so the waveform would
    // otherwise be stacked above them.
    waveform.toBack();
    freeTime.setInterceptsMouseClicks (false, true); // its margin lies over the length dropdown
    errorLabel.setColour (juce::Label::textColourId, juce::Colour (0xffde1919));
    errorLabel.setJustificationType (juce::Justification::centred);

    // The loop length is set in whole frames, so the cast drops any fraction from the knob.
    addKnob (loopLength, [this] (double frames) { controller.setLoopLengthForSelection ((int) frames); });
    addKnob (loopFade, &Controller::setLoopFadeForSelection);
    addKnob (speed, &Controller::setSpeedForSelection);
    addKnob (flux, &Controller::setStretchDivForSelection);
    addKnob (gain, [this] (double decibels) { controller.setGainForSelection (decibels, GainTarget::sample); });

    loopSwitch.setName ("Loop");
    loopSwitch.onClick = [this] { controller.setLoopEnableForSelection (loopSwitch.getToggleState()); };
    bpmSwitch.setName ("BPM");
    bpmSwitch.onClick = [this] { controller.setBpmEnableForSelection (bpmSwitch.getToggleState()); };

    controller.setSampleEditor (this);
    sampleCache->addChangeListener (this);
}

SampleEditor::~SampleEditor()
{
    // Both registrations point to this object, so they are undone while its members still exist.
    // The base destructor then removes its own two.
    sampleCache->removeChangeListener (this);
    controller.setSampleEditor (nullptr);
}

void SampleEditor::setLightKnobs (bool light)
{
    for (auto* knob : getKnobs())
        knob->setLight (light);
}

void SampleEditor::refresh()
{
    // With nothing selected the remembered row is dropped, so getCurrentRow() gives -1. A multiple
    // selection keeps it.
    if (! isSingleSelection() && ! isMultipleSelection())
        forgetCurrentRow();

    // The waveform stays on the row last shown alone, but once that row has left the selection the controls work on
    // the rows that are in it.
    const auto shownRow = getCurrentRow();
    // If row 3 was shown alone, rows 5 and 6 were added and row 3 was then taken out, shownRow is
    // still 3 but row is -1.
    const auto row = controller.isRowSelected (shownRow, list) ? shownRow : -1;
    const auto step = controller.getSelectedSampleStep();
    // A sample that failed to load counts as no single row here, which hides the row's controls
    // and leaves the error label.
    const auto showsSingleRow = isSingleSelection() && ! step.loadError;

    waveform.showRow (shownRow);
    followRule.showRow (row);
    length.showRow (row);
    playMode.showRow (row);
    bpm.showRow (row);
    freeTime.showRow (row);
    tune.showRow (row);
    tune.getInput().hoverColour = tune.getInput().normalColour.brighter();

    bpmSwitch.setToggleState (samples.getBpmEnable (row), juce::dontSendNotification);
    bpm.setEnabled (bpmSwitch.getToggleState());
    speed.show (step.speed);
    flux.show (step.stretchDiv);
    refreshLoopControls (row, step);

    // With several rows the knob shows the gain of the first one in the selection. With none it
    // keeps its last value.
    if (const auto selected = controller.getSelection().getSelectedRows (list); ! selected.empty())
        gain.show (samples.getGain (*selected.begin()));

    showControls (showsSingleRow || isMultipleSelection(), showsSingleRow, step);

    // The insert panel goes with one loaded row, so a multiple selection, an empty one or a load
    // error closes it if it is open.
    if (showsSingleRow)
        controller.updateInsertPanel (row);
    else if (controller.isInsertPanelShown())
        controller.hideInsertPanel();
}

void SampleEditor::showControls (bool forAnySelection, bool forSingleRow, const SampleRowSettings& step)
{
    for (auto* control : Components { &waveform, &previewStep, &length, &playMode, &followRule, &tune, &gain })
        control->setVisible (forAnySelection);

    for (auto* control : Components { &loopSwitch, &loopLength, &loopFade, &bpmSwitch, &bpm, &insertButtons })
        control->setVisible (forSingleRow);

    // The visibility of the speed knob doubles as a flag: layOutFirstRow() and drawLabels() read
    // it to tell whether a single stretching row is shown.
    for (auto* control : Components { &speed, &flux })
        control->setVisible (forSingleRow && isStretching (step.playMode));

    freeTime.setVisible (forAnySelection && step.length == 0);
    errorLabel.setVisible (step.loadError);
}

void SampleEditor::refreshLoopControls (int row, const SampleRowSettings& step)
{
    // In a stretching mode the switch is locked and shown as on, whatever the row has stored. The
    // stored setting is not changed.
    const auto alwaysLoops = isStretching (step.playMode);
    // Converting before subtracting gives a negative length when the start is past the end, and
    // the clamp below lifts it. With 48000 frames, a start of 1000 and an end of 2500 the range
    // goes up to 1500. A region of 50 frames gives 100.1, and one of 40000 gives 3000.
    const auto regionFrames = (double) std::min (step.totalFrames, step.sampleEnd) - (double) step.sampleStart;

    loopSwitch.setEnabled (! alwaysLoops);
    loopSwitch.setToggleState (alwaysLoops || samples.getLoopEnable (row), juce::dontSendNotification);

    // A slider's range must not be empty.
    loopLength.setRange (shortestLoop, std::clamp (regionFrames, shortestLoop + 0.1, longestLoop));
    // This must follow setRange(), because a slider fits its value to the range. A longer stored
    // loop is shown shortened but is not written back.
    loopLength.show (samples.getLoopLength (row));

    loopFade.setEnabled (step.playMode != PlayMode::pingPong && step.playMode != PlayMode::pingPongLegato);
    loopFade.show (samples.getLoopFade (row));
}

void SampleEditor::layOutControls()
{
    waveform.setBounds (getLocalBounds().withHeight (getUpperHeight()));
    errorLabel.setBounds (waveform.getBounds());
    errorLabel.setFont (hwk::Fonts::regular().withHeight ((float) (44.0 * getScale())));
    placeCloseButton (200.0);
    layOutFirstRow();
    layOutSecondRow();
}

// Works from left to right: most controls are anchored to one placed just before, so the order of
// the calls matters. Hidden controls get bounds too.
void SampleEditor::layOutFirstRow()
{
    constexpr auto y = 40.0;

    place (length, { 0, getUpperHeight() }, { 200.0, y, 100.0, 30.0 });
    placeAfter (length, playMode, { 20.0, y, 100.0, 30.0 });
    placeAfter (playMode, speed, { 20.0, y, knobSize, knobSize });

    // Closes the gap when the speed knob is hidden. At scale 1 the play mode ends at 420 and the
    // speed knob at 500, so the anchor is at 540 with the knob and at 460 without it.
    const juce::Point tuneAnchor { (speed.isVisible() ? speed.getRight() : playMode.getRight()) + scaled (40),
                                   length.getY() };

    placeFromSkin (tune, tuneAnchor, "tune_control_position");
    // Needs the width that the tune cell has just been given.
    place (followRule, tuneAnchor.translated (tune.getWidth(), 0), { 40.0, 0.0, 200.0, 30.0 });

    // Starts 22 units below the top of a dropdown that is 30 units high, so the two overlap by 8.
    place (freeTime, length.getPosition(), { -10.0, 22.0, 110.0, 30.0 });

    // This entry serves twice: a and b place the knob, while c and d are the label's offset in
    // drawLabels().
    const auto gainPosition = layout->getPosition ("sample_gain");
    gain.setBounds (scaled (gainPosition.a), scaled (gainPosition.b), scaled (knobSize), scaled (knobSize));
}

void SampleEditor::layOutSecondRow()
{
    constexpr auto y = 120.0;

    placeFromSkin (loopSwitch, { scaled (340), getUpperHeight() + scaled (y) }, "loop_enable_position");
    placeAfter (loopSwitch, loopLength, { 20.0, y, knobSize, knobSize });
    placeAfter (loopLength, loopFade, { 20.0, y, knobSize, knobSize });
    placeAfter (loopFade, flux, { 20.0, y, knobSize, knobSize });
    // An empty anchor is the editor's top left corner, so these skin positions count from there.
    // The BPM cell is then placed relative to its switch, which has to come first.
    placeFromSkin (bpmSwitch, {}, "bpm_position");
    placeFromSkin (bpm, bpmSwitch.getPosition(), "bpm_control_offset");
    placeFromSkin (insertButtons, {}, "insert_effect_position");
}

// Skin entries are meant for scale 1, since place() multiplies them by the UI scale.
void SampleEditor::placeFromSkin (juce::Component& control, juce::Point<int> anchor, juce::StringRef key) const
{
    const auto [x, y, width, height] = layout->getPosition (key);
    place (control, anchor, juce::Rectangle { x, y, width, height }.toDouble());
}

void SampleEditor::paintContent (juce::Graphics& g, const LabelPainter& labels)
{
    g.setColour (layout->getSkinColour ("ColourWaveformBG"));
    g.fillRect (0, getUpperHeight() - 2, getWidth(), 2);

    if (! isSingleSelection())
    {
        const auto height = getHeight() - getUpperHeight();

        // The box is as high as the lower half but starts an eighth of that height below its top.
        // In an editor 400 high it runs from 225 to 425, so the text is centred at 325.
        labels.withHeight (23.0).withOpacity (1.0f).drawIn (
            isMultipleSelection() ? "Multiple samples selected" : "No sample selected",
            { 0, (int) (height * 1.125), getWidth(), height }, juce::Justification::centred);
    }

    drawLabels (labels);
}

void SampleEditor::drawLabels (const LabelPainter& labels) const
{
    // Most of these entries hold the offsets of two labels, the first in a and b, the second in c
    // and d.
    const auto lengthMode = layout->getPosition ("length_playmode_label_offset");
    const auto speedRule = layout->getPosition ("speed_follow_rule_label_offset");
    const auto tuneLoop = layout->getPosition ("tune_loop_label_offset");
    const auto lengthCross = layout->getPosition ("length_cross_label_offset");
    const auto fluxOffset = layout->getPosition ("flux_label_offset");
    const auto gainOffset = layout->getPosition ("sample_gain");
    const auto bpmCorner = layout->getPosition ("bpm_label");
    const auto insertCorner = layout->getPosition ("insert_label_position");

    // Each row refers to its control, so a label moves and disappears with it. The offsets of
    // "Speed" and "Follow rule" are negated because the skin gives them as distances to the left
    // and upwards.
    const struct
    {
        const char* text;
        const juce::Component& control;
        juce::Point<int> offset;
        bool isFromControl = true; // otherwise from the editor's corner
        bool dimsWhenStretching = false;
    } table[] {
        { "Length", length, { lengthMode.a, lengthMode.b } },
        { "Play mode", playMode, { lengthMode.c, lengthMode.d } },
        { "Speed", speed, { -speedRule.a, -speedRule.b } },
        { "Follow rule", followRule, { -speedRule.c, -speedRule.d } },
        { "Tune", tune, { tuneLoop.a, tuneLoop.b } },
        { "BPM", bpmSwitch, { bpmCorner.a, bpmCorner.b }, false },
        { "Gain", gain, { gainOffset.c, gainOffset.d }, true, true },
        { "Loop", loopSwitch, { tuneLoop.c, tuneLoop.d }, true, true },
        { "Length", loopLength, { lengthCross.a, lengthCross.b } },
        { "Cross %", loopFade, { lengthCross.c, lengthCross.d } },
        { "Flux", flux, { fluxOffset.a, fluxOffset.b } },
        { "Insert", insertButtons, { insertCorner.a, insertCorner.b }, false },
    };

    for (const auto& label : table)
        if (label.control.isVisible())
            (label.dimsWhenStretching && speed.isVisible() ? labels.withOpacity (0.6f) : labels)
                .draw (label.text, label.isFromControl ? label.control.getPosition() : juce::Point<int>(),
                       label.offset);
}
} // namespace zv
