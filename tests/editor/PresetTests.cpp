/*
 * Loads, saves, exports and imports presets through the editor's own buttons, menus and dialogs,
 * and reads the outcome from the preset bar, the parameters and the files on disk. The fixture is
 * itself a TestInstrument, so each of its tests has a processor and an editor, and its helpers
 * press the buttons and answer the file dialogs. Presets written here carry their file name as the
 * name of the first macro, so the macro label shows which file was really loaded, whatever the bar
 * says. The generator of random names is tested at the end without an editor.
 */
#include "editor/presets/RandomPresetName.h"
#include "platform/Folders.h"
#include "support/AudioFiles.h"
#include "support/BuildPaths.h"
#include "support/FileDialog.h"
#include "support/Menus.h"
#include "support/Messages.h"
#include "support/Scratch.h"
#include "support/TestInstrument.h"
#include "support/Watchdog.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zv::test
{
namespace
{
/** A preset that can be told by the name of its first macro. */
juce::File writePreset (const juce::File& file, const juce::String& body = {})
{
    // create makes missing parent folders too, so a preset can go straight into a new category.
    EXPECT_TRUE (file.create().wasOk());
    // The name goes into the attribute unescaped, so it must hold no quotes, ampersands or angle
    // brackets. Air.xml gets macro1_name="Air".
    file.replaceWithText ("<Zentrova macro1_name=" + file.getFileNameWithoutExtension().quoted() + ">" + body
                          + "</Zentrova>");
    return file;
}

// The folder in the path is the category that the bar shows: Pads/Air.xml appears as "Pads ::
// Air".
juce::File factoryFile (const juce::String& path)
{
    return platform::contentFolder().getChildFile ("Presets/" + path);
}

juce::File userFile (const juce::String& name)
{
    return ZentrovaAudioProcessor::getUserPresetFolder().getChildFile (name);
}

// The inherited find searches this instrument's editor and hides the free function, so code that
// searches inside another component has to write test::find.
struct Presets : testing::Test, TestInstrument
{
    // The values serve as indices among the preset buttons that find meets, so their order must
    // stay that of the buttons in the bar.
    enum Button
    {
        factoryButton,
        openButton,
        saveButton
    };

    // The processor lives on, so the new editor has to work out its state from the processor and
    // from the files now on disk.
    void reopen()
    {
        closeEditor();
        openEditor();
    }

    // Reads as category, two colons and name, with a star at the end once the preset has been
    // changed.
    juce::String barText() const { return find<hwk::PresetsWidget>().getText(); }
    void clickButton (Button button) const { click (find<hwk::PresetButton> (button)); }
    void previous() const { click (find<hwk::ArrowButton> (0)); }
    void next() const { click (find<hwk::ArrowButton> (1)); }

    // Stops after the file dialog. If the editor then asks whether to replace a file, the question
    // is left open for the caller to answer.
    void save (const std::string& entry, const juce::File& file) const
    {
        clickButton (saveButton);
        chooseFromMenu (entry);
        answerFileDialog (file);
    }

    void import (const juce::File& file) const
    {
        clickButton (openButton);
        answerFileDialog (file);
    }

    /** Closes the editor's dialog, and tells whether there was one. */
    bool acknowledgeMessage() const
    {
        if (findAll<hwk::Modal> (editor()).empty())
            return false;

        click (find<hwk::OKButton>());
        return true;
    }
};

TEST_F (Presets, TheArrowsStepThroughAllPresetsAndStopAtTheEnds)
{
    // Written out of order, so that the steps below prove the sorting: factory categories by name,
    // presets by name within them, and the user's presets last. The dot in My.Patch must not be
    // taken for the start of an extension.
    for (const auto& file : { factoryFile ("Pads/Air.xml"), factoryFile ("Bass/Sub.xml"),
                              factoryFile ("Bass/My.Patch.xml"), userFile ("Mine.xml") })
        writePreset (file);

    // An empty category is listed in the menu but gives the arrows nothing to stop at.
    factoryFile ("Empty").createDirectory();
    reopen();
    EXPECT_EQ (processor.getNumPrograms(), 3);

    // Nothing lies before the default, so nothing is loaded and the bar keeps the wording of a
    // fresh instrument. A real load of the default shows "Init :: Default", as at the end of this
    // test.
    previous();
    EXPECT_EQ (barText(), "Default :: Init");

    // The last entry comes twice because a further step at the end stays where it is.
    for (const juce::String expected :
         { "Bass :: My.Patch", "Bass :: Sub", "Pads :: Air", "User :: Mine", "User :: Mine" })
    {
        next();
        EXPECT_EQ (barText(), expected);
        EXPECT_EQ (find<MacroLabel>().getText(), expected.fromFirstOccurrenceOf (":: ", false, false));
    }

    // The new editor must find its place in the list again: one step back from Mine is Air.
    reopen();
    previous();
    EXPECT_EQ (barText(), "Pads :: Air");

    clickButton (factoryButton);
    EXPECT_EQ (menuTexts(), (Texts { "Default", "Bass", "Empty", "Pads", "User presets" }));
    chooseFromSubMenu ({ "Bass" }, "My.Patch");
    EXPECT_EQ (processor.getMacroName (0), "My.Patch");

    // Gives the default something to clear when it is loaded by the arrow.
    addSamples ({ writeWav ("a.wav", 100) });
    previous();
    EXPECT_EQ (barText(), "Init :: Default");
    EXPECT_EQ (controller.getSampleListState().rowCount(), 0);
}

TEST_F (Presets, ThePositionSurvivesUserPresetsComingAndGoing)
{
    writePreset (userFile ("B.xml"));
    writePreset (userFile ("D.xml"));
    next();
    // A goes in before B, the preset now loaded. The position must follow the file and not its
    // number, or the next step would land on B again instead of D.
    writePreset (userFile ("A.xml"));
    next();
    EXPECT_EQ (barText(), "User :: D");

    closeEditor();
    // This leaves A as the only user preset, while the loaded D is gone from the list. The arrow
    // forward then has nowhere to go, and the arrow back leads to the default.
    userFile ("B.xml").deleteFile();
    userFile ("D.xml").deleteFile();
    openEditor();
    next();
    EXPECT_EQ (barText(), "User :: D");
    previous();
    EXPECT_EQ (barText(), "Init :: Default");
}

TEST_F (Presets, SavingWritesAFileThatTheListsOffer)
{
    // A preset name that reads like a path must not lead the dialog out of the user's preset
    // folder.
    processor.setPresetName ("../Up");
    clickButton (saveButton);
    EXPECT_EQ (menuTexts(), (Texts { "Save preset...", "Export preset..." }));
    chooseFromMenu ("Save preset...");
    EXPECT_EQ (fileDialog().getRoot(), ZentrovaAudioProcessor::getUserPresetFolder());
    // Answered without a file, the dialog must leave the bar as it was.
    answerFileDialog();
    EXPECT_EQ (barText(), "Default :: ../Up");

    // The macro's value tells the saves apart: the first stores 0.5, the refused one would store
    // 0.25, and the accepted one does.
    automate ("macro_2", 0.5f);
    // The file becomes "Lead 1.5.xml"; the ".5" belongs to the name and must not pass for an
    // extension.
    save ("Save preset...", userFile ("Lead 1.5"));
    EXPECT_EQ (barText(), "User :: Lead 1.5");

    // The file dialog cannot know that this name, with its extension, is taken.
    automate ("macro_2", 0.25f);
    save ("Save preset...", userFile ("Lead 1.5"));
    click (find<hwk::CancelButton>());

    clickButton (factoryButton);
    chooseFromSubMenu ({ "User presets" }, "Lead 1.5");
    EXPECT_NEAR (getValue ("macro_2"), 0.5f, 1.0e-3f);

    automate ("macro_2", 0.25f);
    save ("Save preset...", userFile ("Lead 1.5"));
    click (find<hwk::OKButton>());
    // Moves the value away from 0.25, so that only a real load can bring it back.
    automate ("macro_2", 0.0f);
    import (userFile ("Lead 1.5.xml"));
    EXPECT_NEAR (getValue ("macro_2"), 0.25f, 1.0e-3f);
}

TEST_F (Presets, ReplacingAPresetIsAskedOnceAndInTheEditorsOwnDialog)
{
    const auto existing = writePreset (userFile ("Lead.xml"));
    const auto earlierText = existing.loadFileAsString();
    processor.setPresetName ("Lead");

    // Saves under the name offered, or under one typed over it, and tells whether only the editor's dialog asked.
    const auto saveAs = [this] (const juce::String& typed)
    {
        clickButton (saveButton);
        chooseFromMenu ("Save preset...");
        auto& box = *juce::Component::getCurrentlyModalComponent();
        EXPECT_EQ (test::find<juce::TextEditor> (box).getText(), "Lead.xml");

        if (typed.isNotEmpty())
        {
            // As a user would, types once the dialog's window and then its field show that they have the keyboard.
            auto& field = test::find<juce::TextEditor> (box);
            EXPECT_TRUE (waitUntil ([&] { return box.getPeer() != nullptr && box.getPeer()->isFocused(); }));
            click (field);
            EXPECT_TRUE (waitUntil ([&] { return field.hasKeyboardFocus (false) && box.getPeer()->isFocused(); }));
            // Selects the offered name, so that the typed one replaces it instead of being added
            // to it.
            pressKey ('A', mods::ctrl);
            typeText (typed);
            EXPECT_EQ (field.getText(), typed);
        }

        const auto buttons = findAll<juce::TextButton> (box);
        click (**std::find_if (buttons.begin(), buttons.end(),
                               [] (const auto* button) { return button->getButtonText() == "Save"; }));

        // An alert window at this point is the file box's own question. It is closed before
        // reporting failure, since it would stay modal and block later clicks.
        if (auto* other = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent()))
        {
            other->exitModalState (0);
            deliverMessages();
            return false;
        }

        return findAll<hwk::Modal> (editor()).size() == 1;
    };

    // The empty text keeps the offered Lead.xml, a name that exists as it stands. "Lead" matches
    // the existing file only once the extension has been added.
    for (const auto* typed : { "", "Lead" })
    {
        // The test must stop on failure, because the next line needs the dialog to be there.
        ASSERT_TRUE (saveAs (typed)) << "typed: " << typed;
        click (find<hwk::CancelButton>());
        EXPECT_EQ (existing.loadFileAsString(), earlierText);
    }

    ASSERT_TRUE (saveAs ({}));
    click (find<hwk::OKButton>());
    EXPECT_TRUE (findAll<hwk::Modal> (editor()).empty());
    EXPECT_NE (existing.loadFileAsString(), earlierText);
    EXPECT_EQ (barText(), "User :: Lead");
}

TEST_F (Presets, AnExportedBundleIsImportedFromAFolderOfAnyName)
{
    const auto original = writeWav ("hit.wav", 4800);
    addSamples ({ original });
    takeUndoSnapshot(); // as the history does within half a second, which a slow run could let fall after the save
    // The chosen A.xml becomes a folder, A.zvpreset, that holds A.xml and a samples folder.
    save ("Export preset...", scratchFolder().getChildFile ("A.xml"));
    EXPECT_EQ (barText(), "User :: A");

    // The ampersand, angle brackets and quotes all have a meaning in XML, so a path written into
    // preset text without escaping would break it.
    const auto folder = scratchFolder().getChildFile ("R&B <\"new\">");
    folder.createDirectory();
    ASSERT_TRUE (scratchFolder().getChildFile ("A.zvpreset").moveFileTo (folder.getChildFile ("A.zvpreset")));
    // With the original deleted and the default loaded, the sample can come only from the moved
    // bundle.
    juce::File (original).deleteFile();
    clickButton (factoryButton);
    chooseFromMenu ("Default");

    import (folder.getChildFile ("A.zvpreset/A.xml"));
    EXPECT_EQ (barText(), "User :: A");
    EXPECT_EQ (juce::File (controller.getSampleListState().getFilename (0)),
               folder.getChildFile ("A.zvpreset/samples/hit.wav"));

    clickButton (openButton);
    // The next dialog starts in the folder around the bundle, not inside the bundle.
    EXPECT_EQ (fileDialog().getRoot(), folder);
    closeEditor(); // with the dialog open
    deliverMessages();
}

TEST_F (Presets, AnEarlierBundleIsReplacedOnlyAfterAQuestion)
{
    const auto earlier = writePreset (scratchFolder().getChildFile ("A.zvpreset/A.xml"));
    const auto earlierText = earlier.loadFileAsString();

    // Cancel and Escape must both count as a refusal, and leave the earlier bundle untouched.
    const std::function<void()> refusals[] { [&] { click (find<hwk::CancelButton>()); },
                                             [] { pressKey (juce::KeyPress::escapeKey); } };

    for (const auto& refuse : refusals)
    {
        save ("Export preset...", scratchFolder().getChildFile ("A.xml"));
        refuse();
        EXPECT_TRUE (findAll<hwk::Modal> (editor()).empty());
        EXPECT_EQ (earlier.loadFileAsString(), earlierText);
    }

    save ("Export preset...", scratchFolder().getChildFile ("A.xml"));
    // The Return key accepts the replacement, as the OK button would.
    pressKey (juce::KeyPress::returnKey);
    EXPECT_NE (earlier.loadFileAsString(), earlierText);
}

TEST_F (Presets, AFailureIsReportedAndLeavesTheBarAsItWas)
{
    writePreset (userFile ("A.xml"));
    // This text breaks off inside an open element, so it cannot be parsed. It sits between two
    // good presets, where the arrow from A comes upon it.
    userFile ("B.xml").replaceWithText ("<Zentrova><SampleList>");
    writePreset (userFile ("C.xml"));
    // A folder that is not empty stands where the saved file would go, and a plain file where the
    // exported bundle's folder would go, so neither can be written.
    const auto blocked = scratchFolder().getChildFile ("Taken.xml");
    blocked.createDirectory();
    blocked.getChildFile ("inside").create();
    scratchFolder().getChildFile ("Taken.zvpreset").create();

    next();
    takeUndoSnapshot();
    // The unsaved change must outlive every failed attempt, both as the star in the bar and as the
    // macro's value.
    automate ("macro_1", 0.5f);
    takeUndoSnapshot();

    const std::function<void()> attempts[] {
        [&] { next(); },
        [&] { import (userFile ("B.xml")); },
        [&]
        { import (sourceFolder().getChildFile ("tests/plugin/fixtures/hostile/preset-instruction-then-text.xml")); },
        [&] { save ("Save preset...", blocked.withFileExtension ("")); },
        [&] { save ("Export preset...", blocked.withFileExtension ("")); },
    };

    const Watchdog watchdog ("Trying presets that cannot be loaded or saved");

    for (const auto& attempt : attempts)
    {
        attempt();
        EXPECT_TRUE (acknowledgeMessage());
        EXPECT_EQ (barText(), "User :: A *");
        EXPECT_NEAR (getValue ("macro_1"), 0.5f, 1.0e-3f);
    }
}

// A failed load leaves A in the bar and in the sound, but the arrows still move on from B. The
// second press therefore reaches C instead of trying B again, and the same holds on the way back.
TEST_F (Presets, TheArrowsPassOverAPresetThatFailsToLoad)
{
    writePreset (userFile ("A.xml"));
    userFile ("B.xml").replaceWithText ("<Zentrova><SampleList>");
    writePreset (userFile ("C.xml"));
    next();

    struct Press
    {
        // A pointer to the member function lets one loop press either arrow.
        void (Presets::*arrow)() const;
        const char* shown;
        bool fails;
    };

    const Press presses[] {
        { &Presets::next, "User :: A", true },
        { &Presets::next, "User :: C", false },
        { &Presets::previous, "User :: C", true },
        { &Presets::previous, "User :: A", false },
    };

    for (const auto& [arrow, shown, fails] : presses)
    {
        (this->*arrow)();
        EXPECT_EQ (barText(), shown);
        EXPECT_EQ (find<MacroLabel>().getText(), juce::String (shown).getLastCharacters (1));

        // Taken before the dialog is acknowledged, so that the picture includes it.
        if (fails)
            offerPicture (editor(), "preset-not-loaded");

        // This also closes the dialog, which would otherwise be in the way of the next press.
        EXPECT_EQ (acknowledgeMessage(), fails);
        offerPicture (find<hwk::PresetsWidget>(), "preset-bar-after-" + juce::String (shown).getLastCharacters (1));
    }
}

TEST_F (Presets, TheOptionsMenuCanOfferPresetsToo)
{
    auto& options = find<hwk::Legacy::OptionsMenu>();
    options.showPresets = true;

    click (options);
    EXPECT_EQ (menuTexts ({ "Presets" }), (Texts { "Default", "Load preset...", "Save preset..." }));
    chooseFromSubMenu ({ "Presets" }, "Save preset...");
    answerFileDialog (userFile ("Kept.xml"));
    // Saving from this menu leaves the bar's text alone, unlike saving from the bar itself. The
    // text changes when the file is loaded below.
    EXPECT_EQ (barText(), "Default :: Init");

    click (options);
    chooseFromSubMenu ({ "Presets" }, "Load preset...");
    answerFileDialog (userFile ("Kept.xml"));
    EXPECT_EQ (barText(), "User :: Kept");

    click (options);
    chooseFromSubMenu ({ "Presets" }, "Default");
    EXPECT_EQ (barText(), "Init :: Default");
}

TEST_F (Presets, EveryLoadKeepsTheMasterGain)
{
    // Factory presets store no master gain; a file saved here stores its own.
    writePreset (factoryFile ("Pads/Air.xml"), R"(<PARAM id="delay_send" value="30"/>)");
    // The delay send differs in each preset, 30, 10 and then 0 for the default, and so proves that
    // a load took place. The gain of 0 stored here must lose to the -24 set by hand.
    writePreset (userFile ("Loud.xml"), R"(<PARAM id="gain" value="0"/><PARAM id="delay_send" value="10"/>)");
    reopen();

    auto& parameters = processor.getPlayer().parameters;
    *parameters.gain = -24.0f;

    clickButton (factoryButton);
    chooseFromSubMenu ({ "Pads" }, "Air");
    EXPECT_NEAR (parameters.delay_send->get(), 30.0f, 1e-4f);
    EXPECT_NEAR (parameters.gain->get(), -24.0f, 1e-4f);

    clickButton (factoryButton);
    chooseFromSubMenu ({ "User presets" }, "Loud");
    EXPECT_NEAR (parameters.delay_send->get(), 10.0f, 1e-4f);
    EXPECT_NEAR (parameters.gain->get(), -24.0f, 1e-4f);

    clickButton (factoryButton);
    chooseFromMenu ("Default");
    EXPECT_NEAR (parameters.delay_send->get(), 0.0f, 1e-4f);
    EXPECT_NEAR (parameters.gain->get(), -24.0f, 1e-4f);
}

TEST_F (Presets, ABarWithoutHandlersUsesPlainDialogs)
{
    // The dialogs use the library, and the bar uses both, so the bar has to be declared last to be
    // destroyed first.
    PresetLibrary library (processor, editor());
    PresetDialogs dialogs (processor, editor(), library);
    hwk::PresetsWidget bar (processor, library, dialogs, {}, {});
    editor().addAndMakeVisible (bar);
    bar.setBounds (200, 700, 450, 64);

    click (test::find<hwk::PresetButton> (bar, openButton));
    answerFileDialog (writePreset (scratchFolder().getChildFile ("Found.xml")));
    EXPECT_EQ (bar.getText(), "User :: Found");

    click (test::find<hwk::PresetButton> (bar, saveButton));
    const auto suggested = fileDialog().getSelectedFile (0);
    // The name comes from the loaded preset, but the folder is the user's own, although the file
    // was opened from the scratch folder.
    EXPECT_EQ (suggested, userFile ("Found.xml"));
    answerFileDialog (suggested);
    EXPECT_TRUE (suggested.existsAsFile());
}

TEST_F (Presets, TheDiceRenamesTheSound)
{
    click (find<hwk::DiceButton>());
    // The pattern asks for two words of at least one character each, then a space, which here
    // comes before the star of a changed preset.
    EXPECT_TRUE (barText().matchesWildcard ("User :: ?* ?* *", false)) << barText();
    EXPECT_TRUE (processor.dirty);
}

TEST (RandomPresetName, FormsItsWordsByTheRules)
{
    juce::StringArray words;

    // Fixed seeds give the same names on every run. Each name adds two words, so 8000 names must
    // make 16000.
    for (int seed = 0; seed < 8000; ++seed)
        words.addTokens (generateRandomPresetName (juce::Random (seed * 7919LL)), false);

    EXPECT_EQ (words.size(), 16000);

    for (const auto* word :
         { "Breaking", "Broke", "Amused", "Tired", "Dancing", "Old-fashioned", "Kangaroos", "Twist" })
        EXPECT_TRUE (words.contains (word)) << word;

    // These are forms that the rules must not build: "Breaked" where "Broke" is right, or "Danced"
    // although "Dancing" occurs.
    for (const auto* word : { "Breaked", "Danced", "Wandered", "Algebras", "Painted" })
        EXPECT_FALSE (words.contains (word)) << word;
}
} // namespace
} // namespace zv::test
