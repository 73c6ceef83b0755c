/*
 * Drives one test document through its controller and checks what reaches the lists, the
 * selection, the panel requests, the sample markers and the undo history. The fixture is itself a
 * test document, so a test fills lists, makes a selection, calls the controller and reads the
 * outcome from the list states that the same controller hands out. Selection comes first in most
 * flows, because the edit and query calls act on whatever is selected at that moment. The undo
 * tests mostly take snapshots by hand, which makes the history advance at known points instead of
 * when a clock fires.
 */
#include "support/AudioFiles.h"
#include "support/Messages.h"
#include "support/Scratch.h"
#include "support/TestDocument.h"

#include <gtest/gtest.h>

namespace zv::test
{
namespace
{
// TestDocument is a base and not a member, so the controller is fully built before the reference
// members below are bound to it, and each test gets a fresh document.
struct ControllerTest : testing::Test, TestDocument
{
    void select (ListType list, const std::set<int>& rows)
    {
        // Rows passed to selectRow with false add up, so without this clear a second call in the
        // same test would extend the earlier selection instead of replacing it.
        controller.getSelection().clear();

        for (const auto row : rows)
            controller.selectRow (row, list, false);
    }

    bool press (int keyCode) { return controller.keyPressed (juce::KeyPress (keyCode)); }
    // Calls the timer's callback directly, so a snapshot is attempted at this exact point without
    // running the message loop.
    void takeSnapshot() { controller.getUndo().timerCallback(); }

    SampleListState& samples = controller.getSampleListState();
    PitchListState& pitch = controller.getPitchListState();
};
} // namespace

// The first samples give each list at least one row and a start rule that jumps to it. The pitch
// list already has two rows and keeps them, but still receives the start rule.
TEST_F (ControllerTest, OnlyTheFirstSamplesSetUpTheOtherLists)
{
    fillList (ListType::pitch, 2);
    addSamples ({ writeWav ("a.wav", 10), writeWav ("b.wav", 20) });
    EXPECT_EQ (samples.getAudioData (1)->getNumFrames(), 20);

    for (const auto list : allLists)
    {
        const auto& state = controller.getListState (list);
        EXPECT_EQ (state.rowCount(), list == ListType::sample || list == ListType::pitch ? 2 : 1);
        EXPECT_EQ (state.getFollowRule (ListStateBase::startRule), FollowRule::jump);
        // The choice is a row id and not an index: 50 is the id that the first row of a list
        // receives.
        EXPECT_EQ (state.getStepChoice (ListStateBase::startRule), 50);
    }

    // A rule changed by the user has to survive later additions, so the third sample must not run
    // the set-up again.
    pitch.setFollowRule (ListStateBase::startRule, FollowRule::next);
    addSamples ({ writeWav ("c.wav", 10) });
    EXPECT_EQ (pitch.getFollowRule (ListStateBase::startRule), FollowRule::next);
}

// A key press returns true only when it did something, which is how unhandled keys stay available
// to others. With two rows selected, Delete is declined.
TEST_F (ControllerTest, KeysMoveAndDeleteASingleSelection)
{
    fillList (ListType::sample, 1);
    fillList (ListType::pitch, 2);
    select (ListType::pitch, { 0, 1 });
    EXPECT_FALSE (press (juce::KeyPress::deleteKey));

    select (ListType::pitch, { 0 });
    controller.setPreviewStep (ListType::pitch, 0);
    // Row 0 is selected, so up has nowhere to go. Down then moves to row 1, the last one, and a
    // second down is declined as well. Space is not handled here.
    EXPECT_FALSE (press (juce::KeyPress::upKey));
    EXPECT_TRUE (press (juce::KeyPress::downKey));
    EXPECT_FALSE (press (juce::KeyPress::downKey));
    EXPECT_FALSE (press (juce::KeyPress::spaceKey));
    EXPECT_EQ (controller.getSingleSelectedRow (ListType::pitch), 1);
    // Moving the selection by key leaves the preview step of the pitch list at 0, where it was put
    // before.
    EXPECT_EQ (controller.getPreviewStep (ListType::pitch), 0);

    EXPECT_TRUE (press (juce::KeyPress::deleteKey));
    EXPECT_TRUE (controller.getSelection().getSelectedRows().empty());

    // Both presses report true, yet the outcome differs: the pitch list holds on to its last row,
    // while the sample list may become empty.
    for (const auto list : { ListType::pitch, ListType::sample })
    {
        select (list, { 0 });
        EXPECT_TRUE (press (juce::KeyPress::deleteKey));
    }

    EXPECT_EQ (pitch.rowCount(), 1);
    EXPECT_EQ (samples.rowCount(), 0);
}

// Without a preview step the value stays at -1 when the selection moves. Once a step is set, it
// travels with the selection in both directions.
TEST_F (ControllerTest, SteppingTheSelectionTakesAPinnedPreviewAlong)
{
    fillList (ListType::sample, 3);
    select (ListType::sample, { 0 });
    controller.selectNextRow();
    EXPECT_EQ (controller.getPreviewStep (ListType::sample), -1);

    controller.setPreviewStep (ListType::sample, 1);
    controller.selectNextRow();
    // The selection goes from row 1 to row 2 with the first of these calls and stays there with
    // the second, so the preview ends at 2 and not at 3.
    controller.selectNextRow();
    EXPECT_EQ (controller.getPreviewStep (ListType::sample), 2);

    controller.selectPreviousRow();
    EXPECT_EQ (controller.getPreviewStep (ListType::sample), 1);
    EXPECT_TRUE (controller.isRowSelected (1, ListType::sample));
}

// Selecting a row chooses the view of its list. Effects have no view of their own and share the
// one for filters, so five lists map to four views.
TEST_F (ControllerTest, TheLowerViewFollowsTheSelectionUntilReset)
{
    const std::pair<ListType, LowerView> cases[] { { ListType::sample, LowerView::sample },
                                                   { ListType::amplitude, LowerView::amplitude },
                                                   { ListType::pitch, LowerView::pitch },
                                                   { ListType::filter, LowerView::filter },
                                                   { ListType::effect, LowerView::filter } };

    for (const auto& [list, view] : cases)
    {
        controller.selectRow (0, list, false);
        EXPECT_EQ (controller.getLowerView(), view);
    }

    // Opening an editor also replaces the selection in that list: row 0 was selected by the loop
    // and only row 2 remains.
    controller.openRowEditor (2, ListType::pitch);
    EXPECT_EQ (controller.getPanelRequest(), PanelRequest::pitchEditor);
    EXPECT_EQ (controller.getSelection().getSelectedRows (ListType::pitch), std::set { 2 });

    controller.resetPanelRequest();
    EXPECT_EQ (controller.getLowerView(), LowerView::none);
    EXPECT_EQ (controller.getPanelRequest(), PanelRequest::none);
}

// With editPlate set, a request for the reverb popup is delivered as a plate request instead.
// Taking a request also clears it, so the second take returns false.
TEST_F (ControllerTest, PopupAndInsertPanelRequests)
{
    editPlate = true;
    controller.requestReverbPopup();
    EXPECT_FALSE (controller.takeReverbPopupRequest());
    EXPECT_TRUE (controller.takePlatePopupRequest());
    EXPECT_FALSE (controller.takePlatePopupRequest());

    fillList (ListType::sample, 2);
    samples.setInsertType (1, InsertType::phaser);
    // Row 0 has no insert, so asking for its panel opens nothing. Row 1 has a phaser and opens it,
    // and going back to row 0 closes it again.
    controller.updateInsertPanel (0);
    EXPECT_EQ (controller.getPanelRequest(), PanelRequest::none);
    controller.updateInsertPanel (1);
    EXPECT_TRUE (controller.isInsertPanelShown());
    controller.updateInsertPanel (0);
    EXPECT_FALSE (controller.isInsertPanelShown());
}

// Each setter has its own reach. Length goes to the selected samples when there are several and
// otherwise to all rows. Gain goes to selected samples only. Play mode goes to several selected
// samples, or else to the row passed as the last argument, here 1.
TEST_F (ControllerTest, EditsReachTheRowsOfTheirScope)
{
    fillList (ListType::sample, 3);
    fillList (ListType::pitch, 2);

    const struct
    {
        ListType selectedList;
        std::set<int> selected, getLength, getGain, getPlayMode;
    } cases[] {
        { ListType::sample, { 0, 2 }, { 0, 2 }, { 0, 2 }, { 0, 2 } },
        { ListType::sample, { 2 }, { 0, 1, 2 }, { 2 }, { 1 } },
        { ListType::pitch, { 0, 1 }, { 0, 1, 2 }, {}, { 1 } },
    };

    // The value grows before each case, giving 5, 6 and 7, so what an earlier case left in a row
    // can't pass for a new edit.
    auto value = 4;

    for (const auto& each : cases)
    {
        select (each.selectedList, each.selected);
        controller.setLengthForSelection (++value);
        controller.setGainForSelection (value, GainTarget::sample);
        controller.setPlayModeForSelection (PlayMode (value), 1);

        for (int row = 0; row < 3; ++row)
        {
            // Comparing two truth values checks both sides at once: rows in the set must have
            // changed and rows outside it must not.
            EXPECT_EQ (samples.getLength (row) == value, each.getLength.contains (row));
            EXPECT_EQ ((int) samples.getGain (row) == value, each.getGain.contains (row));
            EXPECT_EQ (samples.getPlayMode (row) == PlayMode (value), each.getPlayMode.contains (row));
        }
    }
}

// The start rule is set to jump, but with no rows selected the query answers next, and an empty
// selection counts as having one common rule.
TEST_F (ControllerTest, SelectionQueriesReadRowsAndNeverTheStartRule)
{
    fillList (ListType::pitch, 3);
    pitch.setFollowRule (ListStateBase::startRule, FollowRule::jump);
    EXPECT_EQ (controller.getSelectionFollowRule (ListType::pitch), FollowRule::next);
    EXPECT_TRUE (controller.selectionHasSameFollowRule (ListType::pitch));

    select (ListType::pitch, { 0, 1 });
    controller.setFollowRuleForSelection (FollowRule::jump, ListType::pitch);
    controller.setStepChoiceForSelection (152, ListType::pitch);
    // Positions count from one in list order. The ids are 50, 101 and 152, so the choice 152 is at
    // position 3.
    EXPECT_EQ (controller.getSelectionStepChoicePosition (ListType::pitch), 3);
    EXPECT_TRUE (controller.selectionHasSameStepChoice (ListType::pitch));

    // Row 2 joins the selection with its rule still at next, while rows 0 and 1 have jump, so the
    // rules now differ.
    controller.toggleRowSelection (2, ListType::pitch);
    EXPECT_FALSE (controller.selectionHasSameFollowRule (ListType::pitch));

    controller.deleteRow (2, ListType::pitch);
    // The row with id 152 is gone, and 0 stands for no position.
    EXPECT_EQ (controller.getSelectionStepChoicePosition (ListType::pitch), 0);
}

// The pitch list has ids 50 and 101 only, so 152 drops out of the copied set. With false the paste
// reaches the given row alone, with true the other rows too.
TEST_F (ControllerTest, PastedChoicesLoseTheRowsThatTheListLacks)
{
    fillList (ListType::filter, 3);
    fillList (ListType::pitch, 2);
    controller.getFilterListState().setRandomChoices (0, { 50, 101, 152 });
    controller.copyRandomChoices (0, ListType::filter);

    controller.pasteRandomChoices (1, false, ListType::pitch);
    EXPECT_TRUE (pitch.getRandomChoices (0).empty());
    EXPECT_EQ (pitch.getRandomChoices (1), (std::set { 50, 101 }));

    controller.pasteRandomChoices (0, true, ListType::filter);
    // The filter list does have a row 152, but the paste into the pitch list has already reduced
    // the copied set to 50 and 101.
    EXPECT_EQ (controller.getFilterListState().getRandomChoices (2), (std::set { 50, 101 }));
}

// Positions are fractions of the file, converted to frames and held between 0 and its length.
// Snapping is optional per call and takes its grid from the attached marker view.
TEST_F (ControllerTest, MarkersAreClampedAndSnappedToTheEditorsGrid)
{
    struct Markers : SampleMarkerView
    {
        GridMode getGridMode() const override { return grid; }
        void updateMarkers() override { ++updates; }

        GridMode grid = GridMode::bars;
        int updates = 0;
    } markers;

    addSamples ({ writeWav ("two seconds.wav", 88200) });
    samples.setBpm (0, 120.0);
    select (ListType::sample, { 0 });
    controller.setSampleEditor (&markers);
    EXPECT_EQ (controller.getSelectedSampleStep().sampleEnd, 88200);
    // At 120 beats per minute a beat of this file is 22050 frames, so a sixteenth is 5512.5
    // frames, cut to 5512.
    EXPECT_EQ (controller.getSelectedSampleStep().stepFrames, 5512);

    const struct
    {
        double position;
        // An empty value means that the marker moves without snapping.
        std::optional<GridMode> grid;
        juce::int64 frame;
    } cases[] { { 0.5, {}, 44100 },
                { 1.7, {}, 88200 },
                { -0.2, {}, 0 },
                { 0.6, GridMode::bars, 88200 },
                { 0.3, GridMode::beats, 22050 },
                { 0.3, GridMode::sixteenths, 27562 } };

    // Position 0.6 is frame 52920, nearer to the bar line at 88200 than to 0. Position 0.3 is
    // frame 26460: 1.2 beats, which snaps to 22050, or 4.8 sixteenths, which snaps to five of
    // them. Five times 5512.5 gives 27562, whereas the already cut step would give 27560.
    for (const auto& [position, grid, frame] : cases)
    {
        markers.grid = grid.value_or (GridMode::bars);
        controller.setSampleStart (position, grid.has_value());
        EXPECT_EQ (controller.getSelectedSampleStep().sampleStart, frame) << position;
    }

    // Six moves were made, and the count equals the number of those that snapped.
    EXPECT_EQ (markers.updates, 3);
    controller.setSampleEndForRow (0.25, 0);
    EXPECT_EQ (controller.getSelectedSampleStep().sampleEnd, 22050);
}

// Two seconds at 120 hold four beats. The 0.2 seconds of the second file would give 1200 by the
// same sum, and 150 is that halved three times. A file without frames and one that can't be read
// both end at 145.
TEST_F (ControllerTest, DetectsTempoFromTheLengthOfAFile)
{
    addSamples ({ writeWav ("a.wav", 88200), writeWav ("b.wav", 8820), writeWav ("empty.wav", 0), "missing.wav" });
    const double expected[] { 120.0, 150.0, 145.0, 145.0 };

    for (int row = 0; row < 4; ++row)
    {
        controller.detectBpm (row);
        EXPECT_DOUBLE_EQ (samples.getBpm (row), expected[row]);
    }
}

// The gain changes between the second and third snapshot. Taking a snapshot after each undo must
// not record a new edit, or the walk back would stall at the gain move.
TEST_F (ControllerTest, UndoStepsBackPastAMasterGainMove)
{
    pitch.addRow (-1);

    for (const auto note : { 61.0, 62.0, 63.0, 64.0 })
    {
        masterGain = note >= 63.0 ? -6.0 : 0.0;
        pitch.setPitch (0, note);
        takeSnapshot();
    }

    // The first snapshot was taken at 61, so a fourth undo has nothing earlier to restore and
    // leaves the pitch there.
    for (const auto note : { 63.0, 62.0, 61.0, 61.0 })
    {
        controller.undo();
        takeSnapshot();
        EXPECT_EQ (controller.getPitch (0), note);
    }

    EXPECT_FALSE (controller.canUndo());
}

// While the history is paused no snapshot is kept, which turns the many changes of a drag into one
// step.
TEST_F (ControllerTest, ADragIsOneUndoStepAndTheHistoryIsBounded)
{
    auto& history = controller.getUndo();
    pitch.addRow (-1);
    history.startTimer (1);
    // Here the timer itself takes the first snapshot. The counts below start from it, hence the
    // assertion that stops the test.
    ASSERT_TRUE (waitUntil ([&] { return history.getNumSnapshots() == 1; }));

    const auto editTwoHundredTimes = [&]
    {
        for (int edit = 1; edit <= 200; ++edit)
        {
            pitch.setPitch (0, edit);
            takeSnapshot();
        }
    };

    history.paused = true;
    editTwoHundredTimes();
    history.paused = false;
    takeSnapshot();
    // The second attempt sees the same state as the first and adds nothing: one snapshot before
    // the drag, one after it.
    takeSnapshot();
    EXPECT_EQ (history.getNumSnapshots(), 2);

    editTwoHundredTimes();

    while (controller.canUndo())
        controller.undo();

    // Unpaused, each of the 200 edits is a snapshot. Ending at 51 means that edits 51 to 200 were
    // kept, which is 150 snapshots.
    EXPECT_EQ (controller.getPitch (0), 51.0);
}

// The timer stops at the first snapshot that equals the one before, so an idle document costs
// nothing, and a change starts it again.
TEST_F (ControllerTest, TheHistorysTimerRunsFromAChangeUntilASnapshotFindsNothingNew)
{
    auto& history = controller.getUndo();
    takeSnapshot();
    takeSnapshot();
    EXPECT_FALSE (history.isTimerRunning());

    pitch.addRow (-1);
    // The change reaches the history through the message queue, so the timer is not expected to
    // run until the messages are delivered.
    deliverMessages();
    ASSERT_TRUE (history.isTimerRunning());
    takeSnapshot();
    EXPECT_TRUE (history.isTimerRunning());
    takeSnapshot();
    EXPECT_FALSE (history.isTimerRunning());
    EXPECT_EQ (history.getNumSnapshots(), 2);

    history.noteChange();
    deliverMessages();
    EXPECT_TRUE (history.isTimerRunning());
}

// The state text is fetched first and the history is cleared before it returns, so the text
// describes a state that is already out of date. The callback has to notice this and drop it.
TEST (Undo, ASnapshotOvertakenByARestoreIsNotKept)
{
    struct RestoredMeanwhile : TestDocument
    {
        juce::String getStateText() override
        {
            const auto text = TestDocument::getStateText();
            controller.getUndo().clear();
            return text;
        }
    } document;

    document.controller.getUndo().timerCallback();
    EXPECT_EQ (document.controller.getUndo().getNumSnapshots(), 0);
}
} // namespace zv::test
