/*
 * Treats the editor window as one thing: its size and skin, its dialogs and menus, keys and file
 * drops, the selection that its panels follow, and what happens when it closes or when a host acts
 * from another thread. Each test makes one or more TestInstruments, sends clicks, keys or
 * controller calls, and delivers the posted messages before it looks. Results are read from the
 * controller's state, from the components that can be found, or from pixels of a picture where
 * only the drawing can tell. Tests of saved choices make a second instrument, which can know the
 * choice only from what was saved.
 */
#include "modulation/ModMatrixRow.h"
#include "platform/Folders.h"
#include "support/AudioFiles.h"
#include "support/Menus.h"
#include "support/Messages.h"
#include "support/Scratch.h"
#include "support/TestInstrument.h"

#include <gtest/gtest.h>

#include <thread>

namespace zv::test
{
namespace
{
using hwk::Legacy::OptionsMenu;

// An empty path chooses from the top level of the menu.
void chooseOption (TestInstrument& instrument, const Texts& path, const std::string& entry)
{
    click (instrument.find<OptionsMenu>());
    chooseFromSubMenu (path, entry);
}

/** Of the backdrop between the sections, which is dark in one skin and light in the other. */
float backdropBrightness (TestInstrument& instrument)
{
    return instrument.editor().createComponentSnapshot ({ 4, 4 }).getPixelAt (1, 1).getBrightness();
}

// Looks at the middle of the row, at 30 pixels a row: row 2 is read at y = 75. An indicator is
// transparent where nothing flashes, so any opacity counts.
bool isFlashing (ListIndicator& indicator, int row)
{
    return takePicture (indicator).getPixelAt (2, 30 * row + 15).getAlpha() > 0;
}

TEST (EditorWindow, TheSizeIsChosenAndSavedFromTheMenu)
{
    {
        // Without a scale given by the test, the instrument opens at the saved size, or at Medium
        // as long as none has been saved.
        TestInstrument instrument (std::nullopt);
        click (instrument.find<OptionsMenu>());
        EXPECT_EQ (menuTexts(), (Texts { "Clear all preview steps", "Themes", "UI Size", "About..." }));
        EXPECT_EQ (tickedMenuTexts ({ "UI Size" }), Texts { "Medium" });
        dismissMenu();

        click (instrument.find<EditButton>());
        EXPECT_EQ (instrument.find<DelaySettingsPopup>().getBounds(), juce::Rectangle (200, 234, 266, 199));
        click (find<XButton> (instrument.find<DelaySettingsPopup>()));

        for (const auto& [entry, size] : { std::pair { "Large", 1000 }, { "Medium", 666 }, { "Small", 500 } })
        {
            chooseOption (instrument, { "UI Size" }, entry);
            EXPECT_EQ (instrument.editor().getLocalBounds(), juce::Rectangle (size, size));
            EXPECT_FALSE (instrument.editor().isResizable());
        }

        EXPECT_EQ (instrument.control ("macro_2").getBounds(), juce::Rectangle (202, 50, 50, 50));
        // The loop ended with Small, so that is the size saved here.
        chooseOption (instrument, { "UI Size" }, "Save current size as default");
    }

    // The instrument above is gone by now, so the 500 pixels can come only from the saved setting.
    EXPECT_EQ (TestInstrument (std::nullopt).editor().getWidth(), 500);
}

TEST (EditorWindow, TheSkinIsChosenAndSavedFromTheMenu)
{
    installSkins();

    {
        TestInstrument instrument (0.5f);
        EXPECT_LT (backdropBrightness (instrument), 0.2f);

        click (instrument.find<OptionsMenu>());
        EXPECT_EQ (menuTexts ({ "Themes" }), (Texts { "Default", "Light", "Set as default" }));
        EXPECT_EQ (tickedMenuTexts ({ "Themes" }), Texts { "Default" });
        chooseFromSubMenu ({ "Themes" }, "Light");
        EXPECT_GT (backdropBrightness (instrument), 0.7f);

        chooseOption (instrument, { "Themes" }, "Set as default");
    }

    // This instrument was told of no skin, so it can be light only through "Set as default".
    TestInstrument later (0.5f);
    EXPECT_GT (backdropBrightness (later), 0.7f);
}

TEST (EditorWindow, ClicksDragsAndResizingReadNoSkinFile)
{
    installSkins();
    TestInstrument instrument (0.5f);
    instrument.addSamples ({ writeWav ("a.wav", 4800) });

    // Selects, drags and resizes, then returns the colours of two spots. The panel request is
    // reset first, so that the click has to open the panel anew in each round.
    const auto selectAndLook = [&]
    {
        instrument.controller.resetPanelRequest();
        click ({ instrument.find<SampleList>(), 5, 25 });
        drag (instrument.control ("macro_1"), { 0, -10 });
        instrument.editor().setScale (0.5f);

        const auto picture = takePicture (instrument.editor());
        return std::pair (picture.getPixelAt (10, 30), picture.getPixelAt (3, 290)); // the panel and the lower panel
    };

    const auto before = selectAndLook();
    ASSERT_TRUE (instrument.find<SampleEditor>().isShowing());
    // Removes the skins with the rest of the content. If a click, a drag or a resize read a skin
    // file, the colours would change.
    ASSERT_TRUE (platform::contentFolder().deleteRecursively());
    EXPECT_EQ (selectAndLook(), before);

    // Applying a skin does read its files, which are now gone, so the colour changes. This shows
    // that the comparison above is able to notice a missing skin.
    instrument.processor.applySkin ("Default");
    EXPECT_NE (selectAndLook().first, before.first);
}

TEST (EditorWindow, OpenEditorsShareOneLookThatOutlivesEither)
{
    installSkins();
    // The look is installed as JUCE's default for the whole process, so all open editors depend on
    // the same one.
    const auto hasHouseLook = []
    { return dynamic_cast<hwk::HWKLaF*> (&juce::LookAndFeel::getDefaultLookAndFeel()) != nullptr; };
    const auto layout = hwk::LayoutHelperWrapper::getInstance();

    TestInstrument first (0.5f);
    first.processor.applySkin ("Light");

    const ZentrovaAudioProcessor withoutEditor; // which loads the default skin's layout
    // The shared layout has to return to the light skin, which an open editor still shows. This
    // does not happen at once, hence the wait.
    EXPECT_TRUE (waitUntil ([&] { return layout->getSwitch ("LightKnobs"); }));

    TestInstrument second (0.5f);
    // Nobody chose a skin for the second instrument, yet it opens in the light one that the first
    // is using.
    EXPECT_GT (backdropBrightness (second), 0.7f);
    second.processor.applySkin ("Default");
    EXPECT_TRUE (waitUntil ([&] { return first.processor.getSkinName() == "Default"; }));

    // One editor closing must not take the look from the other. The second closes twice while the
    // first is open, and only when the first closes too is the look given up.
    second.closeEditor();
    EXPECT_TRUE (hasHouseLook());
    second.openEditor();
    second.closeEditor();
    first.closeEditor();
    EXPECT_FALSE (hasHouseLook());
}

TEST (EditorWindow, MissingContentIsReportedAtEveryOpening)
{
    // Keeps TestInstrument from dealing with the dialog itself, since the dialog is what is tested
    // here.
    constexpr auto leaveOpen = TestInstrument::MissingContentDialog::leaveOpen;
    TestInstrument instrument (0.5f, leaveOpen);

    // Both keys must close the dialog, and each new opening must bring it back. After the loop one
    // is open again, left for the OK button.
    for (const auto key : { juce::KeyPress::returnKey, juce::KeyPress::escapeKey })
    {
        EXPECT_TRUE (instrument.find<ContentWindow>().isShowing());
        pressKey (key);
        EXPECT_TRUE (findAll<hwk::Modal> (instrument.editor()).empty());
        instrument.closeEditor();
        instrument.openEditor (leaveOpen);
    }

    click (instrument.find<hwk::OKButton>());

    EXPECT_FALSE (instrument.processor.updateCheckStarted);
    // An empty file under this name is enough for the content to count as present. The next
    // opening then shows no dialog and starts the update check, which had been held back until
    // now.
    platform::contentFolder().getChildFile ("Samples/Silence.wav").create();
    instrument.closeEditor();
    instrument.openEditor (leaveOpen);
    EXPECT_TRUE (findAll<hwk::Modal> (instrument.editor()).empty());
    EXPECT_TRUE (instrument.processor.updateCheckStarted);
}

TEST (EditorWindow, OptionsShowTheAboutBoxAndClearThePreviews)
{
    TestInstrument instrument;
    instrument.addSamples ({ writeWav ("a.wav", 100), writeWav ("b.wav", 100) });
    click ({ instrument.find<SampleList>().getTable(), 20, 50 });
    auto& preview = instrument.find<PreviewStep>();
    click (preview);
    ASSERT_TRUE (preview.isActive());

    // Sets a preview in every list, since the click above reached only the sample list.
    for (const auto list : allLists)
        instrument.controller.setPreviewStep (list, 0);

    chooseOption (instrument, {}, "Clear all preview steps");

    for (const auto list : allLists)
        EXPECT_EQ (instrument.controller.getPreviewStep (list), -1);

    // The button must follow the cleared state although it was not clicked itself. The next click
    // then turns the preview of the selected row 0 on again, not off.
    EXPECT_FALSE (preview.isActive());
    offerPicture (instrument.editor(), "previews-cleared");
    click (preview);
    EXPECT_EQ (instrument.controller.getPreviewStep (ListType::sample), 0);

    chooseOption (instrument, {}, "About...");
    EXPECT_TRUE (instrument.find<hwk::About>().isShowing());
    // A click beside the box closes it.
    click ({ instrument.editor(), 10, 10 });
    EXPECT_TRUE (findAll<hwk::Modal> (instrument.editor()).empty());
}

TEST (EditorWindow, TakesADropOnlyWhenAllItsFilesAreAudio)
{
    TestInstrument instrument;
    auto& peer = *instrument.editor().getPeer();

    // Plays the part of the system during a drag: move, drop, then exit. The pair tells whether
    // the overlay welcomed the files, and how many rows the list holds afterwards.
    const auto drop = [&] (const juce::StringArray& files)
    {
        const juce::ComponentPeer::DragInfo info { files, {}, { 500, 800 } };
        peer.handleDragMove (info);
        const auto wasWelcomed = ! findAll<FileDropOverlay> (instrument.editor()).empty();

        peer.handleDragDrop (info);
        peer.handleDragExit (info);
        // JUCE hands over a drop in a posted message, so the rows can be counted only after this.
        deliverMessages();
        EXPECT_TRUE (findAll<FileDropOverlay> (instrument.editor()).empty());
        return std::pair (wasWelcomed, instrument.controller.getSampleListState().rowCount());
    };

    const auto wav = writeWav ("a.WAV", 100);
    // One file of another kind refuses the whole drop. A file merely named "wav", without an
    // extension, is refused as well, while the case of an extension makes no difference.
    EXPECT_EQ (drop ({ wav, "/notes.txt" }), std::pair (false, 0));
    EXPECT_EQ (drop ({ "/wav" }), std::pair (false, 0));
    EXPECT_EQ (drop ({ wav, writeWav ("b.Flac", 100) }), std::pair (true, 2));
}

TEST (EditorWindow, KeysMoveAndDeleteTheSelectedRow)
{
    TestInstrument instrument;
    auto& controller = instrument.controller;
    instrument.addSamples ({ writeWav ("a.wav", 100), writeWav ("b.wav", 100), writeWav ("c.wav", 100) });

    click ({ instrument.find<SampleList>(), 10, 50 });
    pressKey (juce::KeyPress::downKey);
    EXPECT_EQ (controller.getSingleSelectedRow (ListType::sample), 1);

    // While the box is open, none of the keys below may reach the list behind it: the three rows
    // and the selection of row 1 must remain, and only Escape closes the box.
    instrument.editor().showAbout();

    for (const auto key : { juce::KeyPress::deleteKey, juce::KeyPress::downKey, juce::KeyPress::returnKey })
        pressKey (key);

    pressKey ('Z', mods::ctrl);
    EXPECT_TRUE (instrument.find<hwk::About>().isShowing());
    pressKey (juce::KeyPress::escapeKey);
    EXPECT_TRUE (findAll<hwk::Modal> (instrument.editor()).empty());
    EXPECT_EQ (controller.getSampleListState().rowCount(), 3);
    EXPECT_EQ (controller.getSingleSelectedRow (ListType::sample), 1);

    // With the box closed the key works again: b goes, and c moves up to row 1.
    pressKey (juce::KeyPress::deleteKey);
    EXPECT_EQ (controller.getSampleListState().rowCount(), 2);
    EXPECT_EQ (controller.getSampleListState().getDisplayName (1), "c");
}

TEST (EditorWindow, TheWaveformStaysOnTheRowShownAloneWhileSeveralAreSelected)
{
    TestInstrument instrument;
    // The first file is four times as loud as the others, so the height of the waveform tells
    // whether it is the one shown.
    instrument.addSamples ({ writeWav ("loud.wav", 20000, 0.8f), writeWav ("b.wav", 20000, 0.2f),
                             writeWav ("c.wav", 20000, 0.2f), writeWav ("d.wav", 20000, 0.2f) });
    auto& table = instrument.find<SampleList>().getTable();
    const auto number = [&] (int row) { return Spot { table, table.getCellPosition (1, row, true).getCentre() }; };

    // How far the waveform reaches from its centre line, as a level.
    const auto drawnLevel = [&]
    {
        // Counts the pixels in the middle column that differ from the background, as a share of
        // half the height: 80 pixels in a picture 200 high make 0.8.
        const auto picture = takePicture (instrument.find<WaveformDisplay>());
        const auto background = picture.getPixelAt (2, 2);
        auto pixels = 0;

        for (int y = 0; y < picture.getHeight(); ++y)
            pixels += picture.getPixelAt (picture.getWidth() / 2, y) != background ? 1 : 0;

        return pixels / (picture.getHeight() / 2.0);
    };

    // Row 0 is first shown alone, then rows 2 and 3 join it, and then row 0 leaves. Two rows stay
    // selected, neither of which has been shown alone.
    click (number (0));
    click (number (2), mods::ctrl);
    click (number (3), mods::ctrl);
    click (number (0), mods::ctrl);
    ASSERT_EQ (instrument.controller.getSelection().getSelectedRows (ListType::sample), (std::set { 2, 3 }));

    EXPECT_NEAR (drawnLevel(), 0.8, 0.05);
    EXPECT_EQ (findAll<Marker> (instrument.editor()).size(), 2u);
    offerPicture (instrument.editor(), "waveform-after-deselecting-the-shown-row");

    // A plain click selects one row alone, so the waveform moves on to it.
    click (number (2));
    EXPECT_NEAR (drawnLevel(), 0.2, 0.05);
}

TEST (EditorWindow, TheSampleEditorEmptiesWhenARowAddedToAnotherListTakesTheSelection)
{
    TestInstrument instrument (0.666f);
    instrument.addSamples ({ writeWav ("a.wav", 20000, 0.5f) });
    auto& table = instrument.find<SampleList>().getTable();
    const Spot number { table, table.getCellPosition (1, 0, true).getCentre() };

    click (number);
    auto& sampleEditor = instrument.find<SampleEditor>();
    // Deselecting the only row empties the editor. The picture taken now is what it must look like
    // again at the end.
    click (number, mods::ctrl);
    ASSERT_FALSE (instrument.controller.isRowSelected (0, ListType::sample));
    const auto empty = takePicture (sampleEditor, "sample-editor-empty");

    click (number);
    ASSERT_FALSE (findAll<RowKnob> (sampleEditor).empty());
    click (instrument.find<ViewSelector>());
    chooseFromMenu ("Pitch");
    auto& pitches = instrument.find<PitchList>();
    const auto rowsBefore = instrument.controller.getPitchListState().rowCount();
    // Just above the lower edge of the list, a double click lands below the rows and adds one,
    // which takes over the selection.
    doubleClick ({ pitches, pitches.getWidth() / 2, pitches.getHeight() - 5 });

    ASSERT_EQ (instrument.controller.getPitchListState().rowCount(), rowsBefore + 1);
    // The editor must stay in view and be empty, not merely be hidden.
    ASSERT_TRUE (sampleEditor.isShowing());
    EXPECT_TRUE (findAll<RowKnob> (sampleEditor).empty());
    EXPECT_TRUE (findAll<WaveformPanel> (sampleEditor).empty());
    EXPECT_TRUE (looksTheSame (takePicture (sampleEditor, "sample-editor-after-adding-a-pitch-row"), empty));
}

TEST (EditorWindow, MenusAreDrawnAtTheWindowsScale)
{
    // The look's menu font is 17 pixels at the medium size, and an entry is 1.3 times its font high.
    const struct
    {
        float scale;
        // At the medium width of 666 pixels, 17 x 1.3 = 22.1 gives 22. At 500 the font shrinks to
        // about 12.8 and the entry to 16.6, rounded to 17; at 1000 they grow to about 25.5 and
        // 33.2, which gives 33.
        int entryHeight;
    } cases[] { { UiScale::smallSize, 17 }, { UiScale::mediumSize, 22 }, { UiScale::largeSize, 33 } };

    for (const auto& [scale, entryHeight] : cases)
    {
        TestInstrument instrument (scale);
        click (instrument.find<ViewSelector>());
        auto* menu = juce::Component::getCurrentlyModalComponent();
        ASSERT_NE (menu, nullptr);
        offerPicture (instrument.editor(), "menu-" + juce::String (instrument.editor().getWidth()));

        std::set<int> heights;

        for (auto* entry : menu->getChildren())
            if (const auto* handler = entry->getAccessibilityHandler();
                handler != nullptr && handler->getTitle().isNotEmpty())
                heights.insert (entry->getHeight());

        // A set with one value also means that all entries have the same height.
        EXPECT_EQ (heights, std::set { entryHeight }) << scale;
        dismissMenu();
    }
}

TEST (EditorWindow, AListHiddenInMidPressStartsNoDrag)
{
    TestInstrument instrument;
    instrument.addSamples ({ writeWav ("a.wav", 100), writeWav ("b.wav", 100) });
    auto& samples = instrument.find<SampleList>();

    // As an undo from the keyboard would.
    press ({ samples, 40, 50 });
    instrument.controller.setVisibleList (ListTab::pitch);
    deliverMessages();
    ASSERT_FALSE (samples.isVisible());

    // The button is still down, so these moves go on with the press that began on the list, far
    // enough for a drag.
    moveBy ({ 0, 30 });
    moveBy ({ 0, 30 });
    EXPECT_FALSE (samples.isDragAndDropActive());
    // Lets go of the button, so that the press does not carry over into later tests.
    release();
}

TEST (EditorWindow, EachIndicatorFlashesTheRowOfItsOwnList)
{
    TestInstrument instrument;
    auto& controller = instrument.controller;
    const auto file = writeWav ("a.wav", 96000);
    instrument.addSamples ({ file });

    // Each list previews a row of its own, row 1 in list 1, row 2 in list 2 and so on. An
    // indicator that followed the wrong list would light the wrong row.
    for (int tab = 1; tab < numLists; ++tab)
    {
        for (int i = 0; i < numLists; ++i)
            controller.addRow (-1, listTypeOf (ListTab (tab)));

        controller.setPreviewStep (listTypeOf (ListTab (tab)), tab);
    }

    deliverMessages();
    auto indicators = findAll<ListIndicator> (instrument.editor());
    // Sorted from left to right, the indicators stand in the order of the tabs, so a tab's number
    // is also its index.
    std::ranges::sort (indicators, {}, &juce::Component::getX);

    // The second note plays the same rows again.
    for (int note = 0; note < 2; ++note)
    {
        instrument.noteOn (60 + note);
        instrument.render (512);
        ASSERT_TRUE (waitUntil ([&] { return isFlashing (*indicators[0], 0); }));

        for (int tab = 1; tab < numLists; ++tab)
            EXPECT_TRUE (isFlashing (*indicators[(size_t) tab], tab)) << tab;

        // The flash has to fade first, or the second note could pass on what is left of the first
        // one's.
        EXPECT_TRUE (waitUntil ([&] { return ! isFlashing (*indicators[0], 0); }));
    }
}

TEST (EditorWindow, FollowsAHostThatRestoresSongsOnAnotherThread)
{
    TestInstrument instrument (0.5f);
    auto& processor = instrument.processor;
    auto& routes = instrument.controller.getModulationState();

    // The same processor is saved before and after it is filled. The two songs differ in samples,
    // in routes and in the macro's name.
    juce::MemoryBlock emptySong, fullSong;
    processor.getStateInformation (emptySong);
    instrument.addSamples ({ writeWav ("a.wav", 4800), writeWav ("b.wav", 4800) });
    routes.addRow();
    routes.setSource (0, SourceChoice::lfo1);
    routes.setDestination (0, 73);
    processor.setMacroName (0, "Restored");
    processor.getStateInformation (fullSong);
    // Shows the matrix, whose rows are counted at the end.
    click (instrument.find<LFOSelect> (5));

    const auto restore = [&] (const juce::MemoryBlock& song)
    { processor.setStateInformation (song.getData(), (int) song.getSize()); };

    for (int round = 0; round < 10; ++round)
    {
        // Row 1 exists only in the full song, so each empty one takes the selected row away from
        // under the editor.
        instrument.controller.selectRow (1, ListType::sample, true);
        deliverMessages();

        // Restores songs while this thread delivers messages and paints. The thread joins at the
        // end of the round, and its last pass, i = 9, restores the full song, so row 1 is there
        // for the next round.
        const std::jthread host (
            [&]
            {
                for (int i = 0; i < 10; ++i)
                    restore (i % 2 == 0 ? emptySong : fullSong);
            });

        deliverMessages();
        takePicture (instrument.editor());
    }

    for (const auto& [song, name, numRoutes] : { std::tuple { emptySong, "-", 0U }, { fullSong, "Restored", 1U } })
    {
        // Joining at once leaves the window behind the restored state; the messages delivered next
        // must be enough to bring it up to date.
        std::thread (restore, song).join();
        deliverMessages();
        EXPECT_EQ (instrument.find<MacroLabel>().getText(), name);
        EXPECT_EQ (findAll<ModMatrixRow> (instrument.editor()).size(), numRoutes);
    }
}

TEST (EditorWindow, NothingReachesAWindowThatHasClosed)
{
    TestInstrument instrument (0.5f);

    // The plus turns each lambda into a plain function pointer, which gives the three one type, as
    // the braced list needs.
    for (const auto menuOwner : { +[] (TestInstrument& i) -> juce::Component& { return i.find<OptionsMenu>(); },
                                  +[] (TestInstrument& i) -> juce::Component& { return i.find<Timing>(); },
                                  +[] (TestInstrument& i) -> juce::Component& { return i.find<hwk::PresetButton>(); } })
    {
        click (menuOwner (instrument));
        ASSERT_TRUE (isMenuOpen());
        // A parameter changes just before the window closes with its menu open, so that anything
        // this still has to tell the editor arrives after it has gone.
        instrument.automate ("safety_limit", 0.0f);
        instrument.closeEditor();
        EXPECT_FALSE (isMenuOpen());

        // This one goes before its first dialog, which is posted, can open.
        delete instrument.processor.createEditor();
        // Gives late messages and timers time to run while no editor exists, before the next round
        // opens one.
        runMessagesFor (120);
        instrument.openEditor();
    }
}
} // namespace
} // namespace zv::test
