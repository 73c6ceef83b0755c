/*
 * Tests the sample table through its cells and context menus, with the state read back after each
 * action. Files are real ones in a scratch folder or paths where nothing exists, which gives rows
 * that load and rows that fail. Loading finishes in the background, so tests that locate files
 * wait for the result before they check it. Some menu choices reach only the clicked row and
 * others several, and the expected vectors list every row to show which ones changed.
 */
#include "lists/ShownList.h"
#include "support/AudioFiles.h"

namespace zv::test
{
namespace
{
struct SampleTable : testing::Test, ShownList<SampleList>
{
    SampleTable() : ShownList (0) {}

    static juce::String missing (const char* name) { return scratchFolder().getChildFile (name).getFullPathName(); }

    std::pair<juce::int64, juce::int64> markersOf (int row) const
    {
        SampleRowSettings settings;
        samples.getSettings (row, settings);
        return { settings.sampleStart, settings.sampleEnd };
    }

    // Looks for red text in a picture of the name cell. The limit on green keeps white or grey
    // text, which has as much green as red, from counting.
    bool isNameRed (int row)
    {
        const auto name =
            takePicture (list).getClippedImage (table.getCellPosition (columnId ("Sample name"), row, true));

        for (int y = 0; y < name.getHeight(); ++y)
            for (int x = 0; x < name.getWidth(); ++x)
                if (const auto pixel = name.getPixelAt (x, y); pixel.getRed() > 150 && pixel.getGreen() < 60)
                    return true;

        return false;
    }

    // A failed load counts as not loaded, even if its audio data reports ready.
    bool isLoaded (int row) const { return samples.getAudioData (row)->isReady() && ! samples.getLoadError (row); }

    SampleListState& samples = controller.getSampleListState();
};

TEST_F (SampleTable, RowsAreDuplicatedAndRemovedDownToNone)
{
    // With no row to duplicate, a double click on the empty area must add none.
    doubleClick (belowRows());
    rightClick (belowRows());
    EXPECT_FALSE (isMenuOpen());
    EXPECT_EQ (samples.rowCount(), 0);

    document.addSamples ({ writeWav ("kick.wav", 100), writeWav ("snare.wav", 100) });
    rightClick (at (0));
    EXPECT_EQ (menuTexts(), (Texts { "Duplicate row", "Remove sample", "Split", "Colours" }));
    chooseFromMenu ("Duplicate row");
    doubleClick (belowRows());
    // Ids grow by 51 with each new row: the files have 50 and 101, the copy of the first 152, and
    // the row added by the double click 203. A copy stands right after its source.
    EXPECT_EQ (ids(), (std::vector { 50, 152, 101, 203 }));
    EXPECT_EQ (samples.getDisplayName (1), "kick");
    EXPECT_EQ (samples.getDisplayName (3), "snare");

    for (int i = 0; i < 4; ++i)
    {
        // The rows below move up after each removal, so the first row is the target every time.
        rightClick (at (0, "Sample name"));
        chooseFromMenu ("Remove sample");
    }

    EXPECT_EQ (samples.rowCount(), 0);
}

TEST_F (SampleTable, SplitCutsTheWholeFileIntoEqualRows)
{
    document.addSamples ({ writeWav ("loop.wav", 1002), writeWav ("after.wav", 10) });
    // The moved start marker must have no effect, because the cuts are measured over the whole
    // file.
    samples.setSampleStart (0, 400);

    rightClick (at (0));
    EXPECT_EQ (menuTexts ({ "Split" }), (Texts { "Into 2", "Into 4", "Into 8", "Into 16", "Into 32", "Into 64" }));
    chooseFromSubMenu ({ "Split" }, "Into 4");

    // Cut n is n * 1002 / 4 rounded down: 250.5 becomes 250 and 751.5 becomes 751. Each end is the
    // next start, so no frame is lost or doubled.
    const juce::int64 cuts[] { 0, 250, 501, 751, 1002 };

    for (int row = 0; row < 4; ++row)
        EXPECT_EQ (markersOf (row), std::pair (cuts[row], cuts[row + 1]));

    // One row became four, and the row after it moved from index 1 to 4.
    EXPECT_EQ (samples.rowCount(), 5);
    EXPECT_EQ (samples.getDisplayName (4), "after");
}

TEST_F (SampleTable, AMissingFileIsRedAndCanBeLocatedButNotSplit)
{
    document.addSamples ({ missing ("gone.wav"), writeWav ("here.wav", 100) });
    EXPECT_TRUE (isNameRed (0));
    EXPECT_FALSE (isNameRed (1));

    rightClick (at (0));
    EXPECT_EQ (menuTexts(), (Texts { "Duplicate row", "Remove sample", "Locate sample", "Split", "Colours" }));
    EXPECT_EQ (disabledMenuTexts(), Texts { "Split" });
}

TEST_F (SampleTable, LocatingOneFileMendsTheMissingOnesBesideIt)
{
    const auto hat = writeWav ("hat.wav", 100);
    // Rows 0 and 3 share the missing path, row 1 has a path from another folder, row 2 loads as it
    // is, and row 4 has no counterpart in the new folder.
    document.addSamples (
        { missing ("a/kick.wav"), "C:\\x\\snare.wav", hat, missing ("a/kick.wav"), missing ("tom.wav") });

    const auto kick = writeWav ("found/renamed.wav", 100);
    const auto snare = writeWav ("found/snare.wav", 100);
    writeWav ("found/hat.wav", 100);

    list.locateSample (missing ("a/kick.wav"), kick);
    // Rows 0 and 3 take the chosen file despite its new name. Row 1 is matched by its file name
    // alone, with the Windows path split at its backslashes.
    ASSERT_TRUE (waitUntil ([&] { return isLoaded (0) && isLoaded (1) && isLoaded (3); }));
    EXPECT_EQ (samples.getFilename (0), kick);
    EXPECT_EQ (samples.getFilename (1), snare);
    // A row that loads is left alone, even though the new folder also has a hat.wav.
    EXPECT_EQ (samples.getFilename (2), hat);
    EXPECT_FALSE (isNameRed (0));
    EXPECT_TRUE (isNameRed (4));
}

TEST_F (SampleTable, FilesThatAreBackInTheirPlaceCanBeLocatedThere)
{
    document.addSamples ({ missing ("drive/kick.wav"), missing ("drive/snare.wav") });
    const auto kick = writeWav ("drive/kick.wav", 100);
    writeWav ("drive/snare.wav", 100);

    // The path stays the same here, so the load must be tried again although no name changes. The
    // second row follows as a neighbour.
    list.locateSample (kick, kick);
    EXPECT_TRUE (waitUntil ([&] { return isLoaded (0) && isLoaded (1); }));
}

TEST_F (SampleTable, LocatingAnUnreadableFileLeavesTheRowRed)
{
    document.addSamples ({ missing ("kick.wav") });
    const auto junk = scratchFolder().getChildFile ("junk.wav");
    ASSERT_TRUE (junk.replaceWithText ("no audio"));

    list.locateSample (missing ("kick.wav"), junk);
    // Loading is awaited first, so that the error found below belongs to the junk file and not to
    // the missing one before it.
    ASSERT_TRUE (controller.waitForSamples (60000));
    EXPECT_TRUE (waitUntil ([&] { return samples.getLoadError (0); }));
}

TEST_F (SampleTable, TheUseMenuSwitchesTempoSyncAndEstimatesTheTempo)
{
    // 96000 frames at 48 kHz last two seconds, which is four beats at 120 BPM, the estimate
    // expected below.
    document.addSamples ({ writeWav ("two seconds.wav", 96000, 0.5f, 48000.0), missing ("gone.wav") });

    const auto choose = [&] (int row, const char* text)
    {
        click (at (row, "Use"));
        chooseFromMenu (text);
        return std::pair (samples.getBpmEnable (row), samples.getBpm (row));
    };

    EXPECT_EQ (choose (0, "Enable"), std::pair (true, 145.0));
    // Opening the menu also selected the row.
    EXPECT_EQ (selected(), Rows { 0 });
    EXPECT_EQ (choose (0, "Disable"), std::pair (false, 145.0));
    EXPECT_EQ (choose (0, "Enable and estimate"), std::pair (true, 120.0));
    // Without audio there is nothing to estimate, so sync is switched on and the tempo stays at
    // 145.
    EXPECT_EQ (choose (1, "Enable and estimate"), std::pair (true, 145.0));
}

TEST_F (SampleTable, ALengthGoesToItsRowOrWithCtrlToMany)
{
    document.fillList (ListType::sample, 3);
    deliverMessages();
    const auto lengths = [&] { return each ([&] (auto&, int row) { return samples.getLength (row); }); };

    click (at (1, "Length"));
    EXPECT_EQ (menuTexts(), (Texts { "Free", "1/64", "1/32", "1/16", "1/8", "3/16", "1/4", "5/16", "3/8", "1/2" }));
    EXPECT_EQ (tickedMenuTexts(), Texts { "1/16" });
    chooseFromMenu ("3/16");
    // Lengths count 64ths of a note, so 1/16 is 4 and 3/16 is 12. Without Ctrl only the clicked
    // row changes.
    EXPECT_EQ (lengths(), (std::vector { 4, 12, 4 }));

    click (at (1, "Length"));
    chooseWithCtrl ({}, "1/2");
    // With no more than the clicked row selected, Ctrl sends the choice to all rows.
    EXPECT_EQ (lengths(), (std::vector { 32, 32, 32 }));

    select ({ 0, 2 });
    click (at (1, "Length"));
    chooseWithCtrl ({}, "Free");
    // With several rows selected, Ctrl sends it to those. The clicked row 1 is not among them and
    // keeps its 32.
    EXPECT_EQ (lengths(), (std::vector { 0, 32, 0 }));
}

TEST_F (SampleTable, APlayModeGoesToItsRowOrToSeveralSelectedOnes)
{
    using enum PlayMode;
    document.fillList (ListType::sample, 3);
    deliverMessages();

    click (at (1, "Mode"));
    chooseFromSubMenu ({ "Stretch" }, "Ping-pong Legato");
    EXPECT_EQ (dynamic_cast<juce::TooltipClient&> (cell (1, "Mode")).getTooltip(), "Ping-pong Loop Legato (stretched)");

    select ({ 0, 2 });
    click (at (1, "Mode"));
    // The ticks show the mode of the clicked row 1, although rows 0 and 2 are the ones selected.
    EXPECT_EQ (tickedMenuTexts(), Texts { "Stretch" });
    EXPECT_EQ (tickedMenuTexts ({ "Stretch" }), Texts { "Ping-pong Legato" });
    chooseFromSubMenu ({ "Normal" }, "Reverse");
    // Here the selected rows take the choice without Ctrl, and the clicked row keeps its mode.
    EXPECT_EQ (each ([&] (auto&, int row) { return samples.getPlayMode (row); }),
               (std::vector { reverse, stretchPingPongLegato, reverse }));
}

TEST_F (SampleTable, AnyStoredValuesCanBeShown)
{
    document.fillList (ListType::sample, 3);

    // None of these codes matches a menu entry. As a length, 13 falls between 3/16, which is 12,
    // and 1/4, which is 16.
    for (const auto code : { std::numeric_limits<int>::min(), -1, 13, std::numeric_limits<int>::max() })
    {
        samples.setPlayMode (0, PlayMode (code));
        samples.setInsertType (0, InsertType (code));
        samples.setLength (0, code);
        samples.setColour (0, RowColour (code));
        samples.setFollowRule (0, FollowRule (code));
        // The largest code gives about 2.1e299, still a finite double.
        samples.setGain (0, code * 1.0e290);
        samples.setBpm (0, code * 1.0e290);
        deliverMessages();
        takePicture (list);

        for (const auto* title : { "Mode", "Length" })
        {
            click (at (0, title));
            // An unknown value must leave every entry unticked instead of marking a near one.
            EXPECT_EQ (tickedMenuTexts(), Texts());
            // The menu has to be closed before the next cell can be clicked.
            dismissMenu();
        }
    }
}
} // namespace
} // namespace zv::test
