/*
 * Plays the lists through the whole instrument and tells from the sound which row each step used.
 * Tests write files of constant level, work the window with clicks, drags and menus, then compare
 * heard() with the percentages they wrote. heard() relies on levelsOfSteps(), which waits for
 * loading, plays one note and reads one value per step. The fixture first measures a full-level
 * file and deletes it again, so each test starts with an empty sample list and a known scale.
 */
#include "lists/cells/ValueCells.h"
#include "lists/tables/AddSamplesButton.h"
#include "lists/tables/ParameterLists.h"
#include "lists/tables/SampleList.h"
#include "support/AudioFiles.h"
#include "support/FileDialog.h"
#include "support/Menus.h"
#include "support/Messages.h"
#include "support/Scratch.h"
#include "support/TestInstrument.h"

#include <gtest/gtest.h>

namespace zv::test
{
namespace
{
using Levels = std::vector<int>;

/** The lists in the real window, with files of constant level, so that each step tells which row it played. */
struct ListsHeard : testing::Test, TestInstrument
{
    static constexpr int stepFrames = 6000;

    ListsHeard()
    {
        automate ("auto_machine", 1.0f);
        addSamples ({ writeLevel ("reference.wav", 100) });
        // heard() divides by this level, so any gain that all files meet on the way to the output
        // cancels out.
        reference = levelsOfSteps (1, 0)[0];
        controller.deleteRow (0, ListType::sample);
        deliverMessages();
    }

    static juce::String writeLevel (const juce::String& name, int percent)
    {
        // 100 percent is written as 0.2 and 60 as 0.12. Two steps of audio keep the middle of a
        // step well inside the file.
        return writeWav (name, 2 * stepFrames, 0.002f * (float) percent, sampleRate);
    }

    std::vector<float> levelsOfSteps (int numSteps, int channel)
    {
        EXPECT_TRUE (controller.waitForSamples (60'000));
        deliverMessages();
        noteOn();
        const auto audio = render (numSteps * stepFrames);
        noteOff();
        // Gives the released note two steps to end before the next measurement.
        render (2 * stepFrames);

        std::vector<float> levels;

        // Reads frames 3000, 9000 and so on, the middle of each step, away from changes at its
        // edges.
        for (int step = 0; step < numSteps; ++step)
            levels.push_back (audio.getSample (channel, step * stepFrames + stepFrames / 2));

        return levels;
    }

    /** In percent, as the files were written. */
    Levels heard (int numSteps, int channel = 0)
    {
        Levels percents;

        for (const auto level : levelsOfSteps (numSteps, channel))
            percents.push_back (juce::roundToInt (100.0f * level / reference));

        return percents;
    }

    Spot number (int row) const
    {
        // The table computes the position from the row height, so a row past the last one gives a
        // spot in the empty space below.
        auto& table = find<ListBase>().getTable();
        return { table, table.getCellPosition (1, row, true).getCentre() };
    }

    template <typename Cell>
    Cell& cell (int row) const
    {
        return test::find<Cell> (*find<ListBase>().getTable().getComponentForRowNumber (row));
    }

    float reference = 1.0f;
};

TEST_F (ListsHeard, CopiesRulesAndCellsChangeWhatIsPlayed)
{
    editor().getPeer()->handleDragDrop ({ { writeLevel ("a.wav", 100), writeLevel ("b.wav", 60) }, {}, { 500, 800 } });
    deliverMessages();
    EXPECT_EQ (heard (3), (Levels { 100, 60, 100 }));

    // With Shift the row is copied: row 0 lands at the end as row 2, where -20 dB then makes 10
    // out of 100.
    dragTo (number (0), number (5), mods::shift);
    enterText (cell<GainCell> (2).getInput(), "-20");
    EXPECT_EQ (heard (4), (Levels { 100, 60, 10, 100 }));

    click ({ cell<FollowRuleDropdown> (1), 30, 15 });
    chooseFromMenu ("Repeat");
    click ({ cell<FollowRuleDropdown> (2), 30, 15 });
    chooseFromMenu ("Jump to");
    // Further right the same cell opens the menu of targets. They count from 1, so "2" is the row
    // at index 1.
    click ({ cell<FollowRuleDropdown> (2), 105, 15 });
    chooseFromMenu ("2");
    EXPECT_EQ (heard (7), (Levels { 100, 60, 60, 10, 60, 60, 10 }));

    controller.setVisibleList (ListTab::amplitude);
    deliverMessages();
    doubleClick (number (5));
    enterText (cell<PanCell> (1).getInput(), "100R");
    // Two amplitude rows now alternate over the samples 100, 60, 60 and 10. The second is panned
    // hard right, which silences the left channel on every other step.
    EXPECT_EQ (heard (4), (Levels { 100, 0, 60, 0 }));
}

TEST_F (ListsHeard, LocatedSamplesPlay)
{
    addSamples ({ scratchFolder().getChildFile ("old/a.wav").getFullPathName(), "D:\\old\\b.wav" });
    const juce::File found (writeLevel ("new/a.wav", 80));
    writeLevel ("new/b.wav", 40);

    rightClick (number (0));
    chooseFromMenu ("Locate sample");
    answerFileDialog();
    EXPECT_EQ (heard (2), (Levels { 0, 0 }));

    rightClick (number (0));
    chooseFromMenu ("Locate sample");
    answerFileDialog (found);
    // Locating a.wav also mended the second row, whose file of the same name lies beside it.
    EXPECT_EQ (heard (2), (Levels { 80, 40 }));
    EXPECT_FALSE (controller.getSampleListState().getLoadError (1));
}

TEST_F (ListsHeard, ASampleFromDiskPlaysAndItsFolderIsRemembered)
{
    const juce::File file (writeLevel ("kit/a.wav", 70));

    click (find<AddSamplesButton>());
    chooseFromMenu ("From disk...");
    answerFileDialog (file);
    EXPECT_EQ (heard (1), Levels { 70 });
    EXPECT_EQ (controller.getLastSampleFolder(), file.getParentDirectory());
}

TEST_F (ListsHeard, TheWindowMayCloseOverAnOpenMenuChooserOrDrag)
{
    addSamples ({ "D:\\gone.wav", writeLevel ("a.wav", 50) });

    // Each gesture looks up its component when it runs, because every round closes the editor and
    // opens a new one.
    const std::function<void()> gestures[] {
        [&] { rightClick (number (0)); },
        [&] { click ({ cell<FollowRuleDropdown> (0), 30, 15 }); },
        [&]
        {
            rightClick (number (0));
            chooseFromMenu ("Locate sample");
            fileDialog();
        },
        [&]
        {
            press (number (0));
            moveBy ({ 0, 30 });
        },
    };

    for (const auto& begin : gestures)
    {
        begin();
        closeEditor();
        deliverMessages();
        EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0);
        openEditor();
    }

    EXPECT_EQ (heard (2), (Levels { 0, 50 }));
}
} // namespace
} // namespace zv::test
