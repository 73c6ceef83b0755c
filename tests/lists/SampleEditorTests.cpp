/*
 * Tests the editor of sample rows: what each control writes, which controls a row offers, and that
 * showing a row changes nothing. The fixture holds three rows of one short file and a fourth whose
 * file is missing, with row 1 selected. Controls are worked by simulated input and results are
 * read from the sample state. Which controls exist depends on length, play mode and selection, so
 * a test must choose those before it looks up a control that needs them.
 */
#include "RowEditorTest.h"

#include "lists/editors/SampleEditor.h"
#include "support/AudioFiles.h"
#include "support/Menus.h"

namespace zv::test
{
namespace
{
class SampleRowEditor : public RowEditorTest
{
protected:
    // The editor member is opened before this body runs, so the editor starts with no rows and
    // picks them up through messages.
    SampleRowEditor()
    {
        const auto path = writeWav ("tone.wav", 5000);
        document.addSamples ({ path, path, path, scratchFolder().getChildFile ("missing.wav").getFullPathName() });
        select (ListType::sample, { 1 });
    }

    Texts visibleKnobs() const
    {
        Texts labels;

        for (const auto* visible : findAll<RowKnob> (editor))
            labels.push_back (visible->getName().toStdString());

        return labels;
    }

    template <typename Type>
    bool shows() const
    {
        return ! findAll<Type> (editor).empty();
    }

    void choosePlayMode (const std::string& group, const std::string& mode) const
    {
        click (find<PlayModeDropdown> (editor));
        chooseFromSubMenu ({ group }, mode);
    }

    void chooseLength (const std::string& length) const
    {
        click (find<LengthDropdown> (editor));
        chooseFromMenu (length);
    }

    SampleEditor& editor = open<SampleEditor>();
};

TEST_F (SampleRowEditor, EachControlWritesItsOwnSettingOfTheSelectedRow)
{
    click (findNamed<juce::Button> (editor, "Loop"));
    turn (knob ("Length"), 1.0);
    turn (knob ("Cross %"), 0.5);
    turn (knob ("Gain"), -0.2);
    enterText (find<TuneCell> (editor).getInput(), "-7");
    click (find<PreviewStep> (editor));

    // The time cell exists only while the length is "Free", so this choice must come before the
    // next lines.
    chooseLength ("Free");
    enterText (find<FreeTimeCell> (editor).getInput(), "9000");
    // The typed 9000 is cut to the maximum of 2500. Dragging 30 pixels down then takes off a tenth
    // per pixel.
    EXPECT_EQ (samples.getFreeTime (1), 2500.0);
    drag (find<FreeTimeCell> (editor).getInput(), { 0, 30 });
    EXPECT_NEAR (samples.getFreeTime (1), 2497.0, 0.01);
    chooseLength ("1/8");
    EXPECT_FALSE (shows<FreeTimeCell>());

    // Speed and Flux appear only in the stretch modes.
    choosePlayMode ("Stretch", "Reverse");
    turn (knob ("Speed"), 1.0);
    turn (knob ("Flux"), -1.0);

    const auto step = controller.getSelectedSampleStep();
    EXPECT_TRUE (step.loopEnable);
    EXPECT_EQ (step.loopLength, 3000);
    EXPECT_NEAR (step.loopFade, 0.25, 1e-6);
    // The gain knob spans 30 dB, so a fifth of it is 6 dB.
    EXPECT_NEAR (step.gain, -6.0, 1e-6);
    EXPECT_EQ (step.tune, -7.0);
    // Lengths are stored in 64ths of a note: 1/8 is 8.
    EXPECT_EQ (step.length, 8);
    EXPECT_EQ (step.playMode, PlayMode::stretchReverse);
    EXPECT_EQ (step.speed, 2.0);
    EXPECT_EQ (step.stretchDiv, 2.0);
    EXPECT_EQ (controller.getPreviewStep (ListType::sample), 1);
    // The row above shares the same file but keeps its own gain.
    EXPECT_EQ (samples.getGain (0), 0.0);

    EXPECT_EQ (bubbleText ("Length", 1500.0), "1500 samples");
    EXPECT_EQ (bubbleText ("Speed", 1.0), "100%");
    EXPECT_EQ (bubbleText ("Flux", 50.0), "50.0");
}

TEST_F (SampleRowEditor, ThePlayModeAndTheRegionDecideWhatTheLoopControlsOffer)
{
    auto& loopSwitch = findNamed<juce::Button> (editor, "Loop");
    const auto tuneX = find<TuneCell> (editor).getX();

    EXPECT_EQ (visibleKnobs(), (Texts { "Length", "Cross %", "Gain" }));
    EXPECT_FALSE (find<BPMCell> (editor).isEnabled());

    choosePlayMode ("Normal", "Ping-pong");
    EXPECT_FALSE (knob ("Cross %").isEnabled());

    choosePlayMode ("Stretch", "Ping-pong");
    EXPECT_EQ (visibleKnobs(), (Texts { "Length", "Cross %", "Speed", "Flux", "Gain" }));
    // The two extra knobs push the cell 80 pixels to the right.
    EXPECT_EQ (find<TuneCell> (editor).getX(), tuneX + 80);
    EXPECT_TRUE (knob ("Cross %").isEnabled());
    // This mode loops by nature, so the switch is shown on and locked while the stored setting
    // stays off.
    EXPECT_TRUE (loopSwitch.getToggleState());
    EXPECT_FALSE (loopSwitch.isEnabled());
    EXPECT_FALSE (samples.getLoopEnable (1));

    drag ({ editor, 500, 100 }, { 10, 0 });
    // The dragged region leaves no room above the shortest loop of 100, so the knob gets a sliver
    // of a range. The stored length of 1500 is not cut to fit.
    EXPECT_EQ (knob ("Length").getRange(), juce::Range (100.0, 100.1));
    EXPECT_EQ (samples.getLoopLength (1), 1500);
}

TEST_F (SampleRowEditor, SeveralRowsShareTheGainWhileTheCellsStayOnTheRowShownLast)
{
    // Row 1 is shown alone first and row 0 joins it, so the cells remain tied to row 1.
    select (ListType::sample, { 1, 0 });
    EXPECT_EQ (visibleKnobs(), Texts { "Gain" });
    EXPECT_FALSE (shows<InsertEffectButtonContainer>() || shows<BPMCell>());

    turn (knob ("Gain"), -0.2);
    // The second turn starts where the first ended: -6 dB becomes -12 dB in both rows.
    turn (knob ("Gain"), -0.2);
    enterText (find<FreeTimeCell> (editor).getInput(), "80");

    EXPECT_NEAR (samples.getGain (0), -12.0, 1e-6);
    EXPECT_NEAR (samples.getGain (1), -12.0, 1e-6);
    EXPECT_EQ (samples.getFreeTime (0), 50.0);
    EXPECT_EQ (samples.getFreeTime (1), 80.0);

    // Once that row has left the selection, the edits go to the rows that are in it.
    controller.toggleRowSelection (2, ListType::sample);
    // Row 2 joined before row 1 leaves, so the selection never shrinks to one row, which would tie
    // the cells to that row.
    controller.toggleRowSelection (1, ListType::sample);
    deliverMessages();
    enterText (find<FreeTimeCell> (editor).getInput(), "120");

    EXPECT_EQ (samples.getFreeTime (0), 120.0);
    EXPECT_EQ (samples.getFreeTime (1), 80.0);
    EXPECT_EQ (samples.getFreeTime (2), 120.0);
}

TEST_F (SampleRowEditor, AMissingFileShowsOnlyTheErrorAndNoRowShowsNothing)
{
    samples.setInsertType (1, InsertType::delay);
    deliverMessages();
    EXPECT_TRUE (controller.isInsertPanelShown());

    select (ListType::sample, { 3 });
    EXPECT_EQ (find<juce::Label> (editor).getText(), "Error loading sample");
    // What remains is the error label and the close button. With no row selected the label goes
    // too.
    EXPECT_EQ (findAll<juce::Component> (editor).size(), 2u);
    EXPECT_FALSE (controller.isInsertPanelShown());

    controller.deleteRow (3, ListType::sample);
    deliverMessages();
    EXPECT_EQ (findAll<juce::Component> (editor).size(), 1u);
    EXPECT_TRUE (shows<XButton>());
}

TEST_F (SampleRowEditor, ShowingWritesNothingWhateverTheRowHolds)
{
    // Rows 0 and 2 get values that no control can show: a loop below the minimum, huge speeds and
    // gains, an end before the start and an unknown insert type. A control that limits its value
    // to its range must not write the result back.
    samples.setPlayMode (0, PlayMode::stretchLoop);
    samples.setLoopLength (0, 7);
    samples.setSpeed (0, 1.0e300);
    samples.setGain (0, -1.0e300);
    samples.setFreeTime (0, 1.0e300);
    samples.setBpmEnable (0, true);
    samples.setBpmEnable (2, true);
    samples.setBpm (0, 1.0e308);
    samples.setBpm (2, 1.0e-300);
    samples.setSampleEnd (2, std::numeric_limits<juce::int64>::min());
    samples.setSampleStart (2, 10);
    samples.setInsertType (2, InsertType (99));
    // Taken after the setup, so any difference later comes from showing the rows.
    const auto before = document.getStateText();

    for (const auto& rows : std::vector<std::vector<int>> { { 0 }, { 2 }, { 3 }, { 3, 0 }, { 1, 2 } })
    {
        select (ListType::sample, rows);
        takePicture (editor);
    }

    EXPECT_EQ (document.getStateText(), before);
}

TEST_F (SampleRowEditor, TheInsertButtonsSetTheTypeAndAskForItsPanel)
{
    // The explicit reference return is needed, since a lambda would otherwise return the button by
    // value and components cannot be copied.
    const auto button = [this] (const char* label) -> auto&
    { return findNamed<InsertEffectButtons::IEButtonBase> (editor, label); };

    rightClick (button ("Phaser"));
    EXPECT_TRUE (button ("None").isActive());

    auto type = 0;

    for (const auto* label : { "Filter", "Phaser", "Reverb", "Delay", "Crush" })
    {
        click (button (label));
        // The labels are listed in the order of the type values, starting at 1, as 0 is "none".
        EXPECT_EQ (samples.getInsertType (1), InsertType (++type));
        EXPECT_TRUE (button (label).isActive());
        EXPECT_TRUE (controller.isInsertPanelShown());
    }

    click (button ("None"));
    EXPECT_EQ (samples.getInsertType (1), InsertType::none);
    EXPECT_FALSE (controller.isInsertPanelShown());
}
} // namespace
} // namespace zv::test
