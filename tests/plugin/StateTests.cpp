/*
 * Saves the processor's state as text, XML, preset files or host data, loads it back and checks
 * both what returns and what stays as it was. Each test gets its own processor and reaches the
 * controller and parameters through references into it. Refusal tests compare the state text from
 * before and after a load, undo tests drive the snapshot timer by hand, and bundle tests read
 * sample files back through the paths in the sample list.
 */
#include "platform/Folders.h"
#include "plugin/PresetFiles.h"
#include "plugin/ZentrovaAudioProcessor.h"
#include "support/BuildPaths.h"
#include "support/Scratch.h"
#include "support/Watchdog.h"

#include <gtest/gtest.h>

using namespace zv;

namespace
{
struct State : testing::Test
{
    // Missing parent folders are created too, and a file that exists gets the new content in place
    // of the old. The file is returned so that a call can stand inside a list of files.
    static juce::File makeFile (const juce::File& file, const juce::String& content)
    {
        EXPECT_TRUE (file.create().wasOk() && file.replaceWithText (content));
        return file;
    }

    // Reads the raw attributes, before a token such as {{sample_folder}} is resolved. The state
    // must have a SampleList child, as the result of the lookup is dereferenced unchecked.
    static juce::StringArray storedPaths (const juce::XmlElement& state)
    {
        juce::StringArray paths;

        for (const auto* row : state.getChildByName ("SampleList")->getChildIterator())
            paths.add (row->getStringAttribute ("filename"));

        return paths;
    }

    // Adds the path alone and creates no file, so a test can also list a sample that does not
    // exist.
    void addSample (const juce::File& file) { controller.addSampleFiles ({ file.getFullPathName() }); }

    /** What the file of each sample row holds. */
    juce::String sampleContents()
    {
        // Comparing contents instead of paths shows which file a row really leads to, even after a
        // copy was renamed. A file that cannot be read adds an empty entry.
        juce::StringArray contents;

        for (int row = 0; row < controller.getSampleListState().rowCount(); ++row)
            contents.add (juce::File (controller.getSampleListState().getFilename (row)).loadFileAsString());

        return contents.joinIntoString (" ");
    }

    const juce::File folder = test::scratchFolder(), content = platform::contentFolder();
    ZentrovaAudioProcessor processor;
    // The references point into the processor, so they must be declared after it: members are
    // initialised in the order of declaration.
    Controller& controller = processor.getController();
    Parameters& parameters = processor.getPlayer().parameters;
};
} // namespace

TEST_F (State, StoresPathsInTheirPortableForm)
{
    // Samples2 begins with the same letters as the sample folder but is a folder beside it, so a
    // plain prefix comparison would wrongly shorten the second path. In the last path the
    // backslash is part of a file name, not a separator.
    const juce::StringArray paths { content.getChildFile ("Samples/Kicks/k1.wav").getFullPathName(),
                                    content.getChildFile ("Samples2/k1.wav").getFullPathName(),
                                    "D:\\My Samples\\loop.wav", "/music/back\\slash.wav" };
    controller.addSampleFiles (paths);

    const juce::StringArray expected { "{{sample_folder}}/Kicks/k1.wav", paths[1], "D:/My Samples/loop.wav", paths[3] };
    EXPECT_EQ (storedPaths (*processor.createStateXml()), expected);

    // Loading turns the token back into the full path in the list, and storing again must give the
    // same portable form, so repeated saves do not drift.
    ASSERT_TRUE (processor.loadPreset (processor.getStateText(), true));
    EXPECT_EQ (controller.getSampleListState().getFilename (0), paths[0]);
    EXPECT_EQ (storedPaths (*processor.createStateXml()), expected);
}

TEST_F (State, APartialDocumentRestoresWhatItHolds)
{
    // These values differ from what the load should leave, so that a reset can be told from a
    // value that was never touched.
    addSample (folder.getChildFile ("a.wav"));
    processor.setMacroName (2, "Grit");
    *parameters.plate_send = 40.0f;
    *parameters.macro_1 = 0.5f;

    // The root's name is in another case and is still accepted, and stray text is skipped. Of two
    // entries for macro_2 the first counts, giving 1 and not -1. The value nan ends as 0, and 1e30
    // ends as 3.
    ASSERT_TRUE (processor.loadPreset (R"(<zentrova>text<PARAM id="macro_2" value="1"/><PARAM id="macro_2" value="-1"/>
                                          <PARAM id="macro_1" value="nan"/><PARAM id="arp_oct" value="1e30"/></zentrova>)",
                                       true));
    // The document has no sample list, so the row stays, while the macro name and the parameters
    // it leaves out are reset.
    EXPECT_EQ (controller.getSampleListState().rowCount(), 1);
    EXPECT_EQ (processor.getMacroName (2), "-");
    EXPECT_EQ (parameters.plate_send->get(), 0.0f);
    EXPECT_EQ (parameters.macro_1->get(), 0.0f);
    EXPECT_EQ (parameters.macro_2->get(), 1.0f);
    EXPECT_EQ (parameters.arp_oct->get(), 3);

    // Even a root of another name is accepted here, and an empty list, its name matched without
    // regard to case, clears the rows. Attribute names count macros from one, so macro1_name is
    // index 0. The parameter entry has no effect under this root: macro_2 keeps the 1 of the first
    // load.
    ASSERT_TRUE (processor.loadPreset (
        R"(<Other macro1_name="Air"><PARAM id="macro_2" value="0"/><SAMPLELIST/></Other>)", true));
    EXPECT_EQ (controller.getSampleListState().rowCount(), 0);
    EXPECT_EQ (processor.getMacroName (0), "Air");
    EXPECT_EQ (parameters.macro_2->get(), 1.0f);
}

TEST_F (State, ASecondListOfOneNameNeverOutlivesLaterEdits)
{
    ASSERT_TRUE (processor.loadPreset ("<Zentrova><PitchList><Row/></PitchList><PitchList/></Zentrova>", true));
    // One row from the first list plus this one makes two. Should the empty second list stay in
    // the state, it could stand in for the edited one at the next load.
    controller.addRow (-1, ListType::pitch);

    ASSERT_TRUE (processor.loadPreset (processor.getStateText(), true));
    EXPECT_EQ (controller.getPitchListState().rowCount(), 2);
}

TEST_F (State, APresetKeepsTheMasterGainAndHostStateRestoresIt)
{
    *parameters.gain = -6.0f;
    *parameters.delay_send = 25.0f;
    processor.setPresetName ("Mine");
    processor.dirty = true;

    juce::MemoryBlock hostState;
    // Taken while the processor is dirty and before the preset is saved, so the checks at the end
    // depend on nothing that saving does.
    processor.getStateInformation (hostState);
    auto file = folder.getChildFile ("Mine.xml");
    ASSERT_TRUE (processor.savePreset (file, false));

    const auto text = readPresetText (file);
    // The header is matched with regard to case, with CRLF line ends, and a comment of whatever
    // content must come before the root.
    EXPECT_TRUE (
        text.matchesWildcard ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<!--*-->\r\n<Zentrova *", false));

    ZentrovaAudioProcessor other;
    auto& otherParameters = other.getPlayer().parameters;
    *otherParameters.gain = 2.5f;
    ASSERT_TRUE (other.loadPreset (text, true));
    // The preset was saved at -6 dB, yet the 2.5 set here survives the load, while delay_send is
    // taken over. The name does not travel in the preset text either.
    EXPECT_NEAR (otherParameters.gain->get(), 2.5f, 1e-4f);
    EXPECT_EQ (otherParameters.delay_send->get(), 25.0f);
    EXPECT_EQ (other.getPresetName(), "Init");

    ASSERT_TRUE (other.restoreHostState (hostState.getData(), (int) hostState.getSize()));
    EXPECT_NEAR (otherParameters.gain->get(), -6.0f, 1e-4f);
    EXPECT_EQ (other.getPresetName(), "Mine");
    EXPECT_TRUE (other.dirty);
}

TEST_F (State, TextThatIsNoStateChangesNothing)
{
    addSample (folder.getChildFile ("a.wav"));
    // The selection is checked separately below, since a refused load must not disturb it either.
    controller.selectRow (0, ListType::sample, true);
    processor.setMacroName (0, "Air");
    const auto before = processor.getStateText();

    // Among these are an entity that refers to itself and elements nested 200,000 deep, which
    // would cost a recursive parser one call level each. Others place quotes and instructions so
    // that a simple scan for tags could misjudge where markup begins or ends.
    for (const auto& text : juce::StringArray {
             "", "not xml", "<Foreign a=\"1\"/>", "<!DOCTYPE a [<!ENTITY e \"&e;\">]><Zentrova>&e;</Zentrova>",
             "<Zentrova>" + juce::String::repeatedString ("<a>", 200'000),
             "<?x ' ?><Zentrova>" + juce::String::repeatedString ("<a>", 200'000) + "'><b/>",
             "<Zentrova><a b\"><?c?>d</a>\"></a></Zentrova>" })
    {
        const test::Watchdog watchdog ("Loading " + text.substring (0, 40).toStdString());
        EXPECT_FALSE (processor.loadPreset (text, true)) << text.substring (0, 40);
        EXPECT_EQ (processor.getStateText(), before);
        EXPECT_TRUE (controller.isRowSelected (0, ListType::sample));
    }

    // Every proper prefix of a valid state must be refused. Trailing white space is left out of
    // the count, because a text that lacks just that is still complete.
    for (int length = 0; length < before.trimEnd().length(); ++length)
        ASSERT_FALSE (processor.loadPreset (before.substring (0, length), true)) << "cut off after " << length;
}

TEST_F (State, HostileFilesAreRefusedAtOnceAndChangeNothing)
{
    processor.setMacroName (0, "Air");
    const auto before = processor.getStateText();
    const auto fixtures = test::sourceFolder().getChildFile ("tests/plugin/fixtures/hostile");

    for (const auto* name : { "state-instruction-then-text.state", "state-instruction-then-text-20-bytes.state",
                              "state-ends-in-open-character-reference.state", "preset-instruction-then-text.xml" })
    {
        SCOPED_TRACE (name);
        const auto file = fixtures.getChildFile (name);
        juce::MemoryBlock bytes;
        ASSERT_TRUE (file.loadFileAsData (bytes));
        const test::Watchdog watchdog (std::string ("Loading ") + name);

        // The extension picks the route: an .xml fixture is read as preset text, while the others
        // go in as raw bytes, the way a host hands back its state.
        EXPECT_FALSE (file.hasFileExtension ("xml")
                          ? processor.loadPreset (readPresetText (file), true)
                          : processor.restoreHostState (bytes.getData(), (int) bytes.getSize()));
        EXPECT_EQ (processor.getStateText(), before);
    }
}

TEST_F (State, AStateOfManyEntriesIsReadWithoutABlowUp)
{
    // 40,000 entries of unknown parameters, and in front of them a first entry of a known one, which counts.
    auto text = processor.getStateText();
    juce::MemoryOutputStream entries;
    entries << "<PARAM id=\"filter_offset\" value=\"0.5\"/>";

    for (int i = 0; i < 40'000; ++i)
        entries << "<PARAM id=\"unknown_" << i << "\" value=\"1\"/>";

    // Finds the place just behind the root's opening tag. The search for '>' starts at the root so
    // that one before it is not taken. Inserting there puts the new entries ahead of those the
    // state already holds.
    const auto rootEnd = text.indexOfChar (text.indexOf ("<Zentrova"), '>') + 1;
    text = text.replaceSection (rootEnd, 0, entries.toString());
    // Guards the test itself: an entry takes at least 33 bytes, so 40,000 of them exceed 1.3 MB
    // unless the insertion went wrong.
    ASSERT_GT (text.getNumBytesAsUTF8(), 1'000'000u);

    const test::Watchdog watchdog ("Loading a state of 40,000 entries", 20, 1024);
    EXPECT_TRUE (processor.loadPreset (text, true));
    EXPECT_EQ (parameters.filter_offset->get(), 0.5f);
}

TEST_F (State, TextsBeyondTheParsersBoundsAreRefusedAtOnce)
{
    const auto before = processor.getStateText();
    // The value goes in unescaped, so "&amp;" reaches the parser as an entity.
    const auto valueOf = [] (const juce::String& value) { return "<Zentrova macro1_name=\"" + value + "\"/>"; };

    // In the second case the value alone fills 64 << 20 bytes, exactly 64 MiB, and the tag around
    // it takes the text past that.
    const struct
    {
        const char* name;
        juce::String text;
    } cases[] {
        { "a million entities in one value", valueOf (juce::String::repeatedString ("&amp;", 1'000'000)) },
        { "more than 64 MiB", valueOf (juce::String::repeatedString ("x", 64 << 20)) },
    };

    for (const auto& [name, text] : cases)
    {
        SCOPED_TRACE (name);
        const test::Watchdog watchdog (std::string ("Loading ") + name, 10, 2048);
        EXPECT_FALSE (processor.loadPreset (text, true));
        EXPECT_EQ (processor.getStateText(), before);
    }

    // As many entities as the bound lets through are read, and in time.
    const test::Watchdog watchdog ("Loading the most entities that are read", 10, 1024);
    EXPECT_TRUE (processor.loadPreset (valueOf (juce::String::repeatedString ("&amp;", 1 << 16)), true));
    EXPECT_EQ (processor.getMacroName (0), juce::String::repeatedString ("&", 1 << 16));
}

TEST_F (State, UndoStepsBackThroughEditsWithAMasterGainMoveAmongThem)
{
    // Calls the undo timer directly, so snapshots are taken at points the test chooses and not by
    // the clock.
    const auto tick = [&] { controller.getUndo().timerCallback(); };
    auto& pitches = controller.getPitchListState();

    tick();
    controller.addRow (-1, ListType::pitch);
    tick();
    *parameters.gain = -12.0f;
    // The gain and this pitch change between the same two ticks, so they fall into one step;
    // undoing it must bring back the pitch and leave the gain.
    pitches.setPitch (0, 64.0);
    tick();
    pitches.setPitch (0, 67.0);
    tick();

    // From 67 the first undo gives 64 and the second 60, the pitch the new row started with. The
    // tick after each undo must not record the restored state as a new edit.
    for (const auto pitch : { 64.0, 60.0 })
    {
        controller.undo();
        tick();
        EXPECT_EQ (controller.getPitch (0), pitch);
    }

    controller.undo();
    tick();
    EXPECT_EQ (pitches.rowCount(), 0);
    EXPECT_FALSE (controller.canUndo());
    EXPECT_NEAR (parameters.gain->get(), -12.0f, 1e-4f);
}

TEST_F (State, AMoveOfTheMasterGainAloneIsNoUndoStep)
{
    const auto tick = [&] { controller.getUndo().timerCallback(); };

    tick();
    controller.addRow (-1, ListType::pitch);
    tick();

    for (const auto gain : { -12.0f, 3.0f })
    {
        *parameters.gain = gain;
        tick();
        // The two snapshots are the one before the row was added and the one after it.
        EXPECT_EQ (controller.getUndo().getNumSnapshots(), 2) << gain;
    }

    controller.undo();
    EXPECT_EQ (controller.getPitchListState().rowCount(), 0);
    EXPECT_NEAR (parameters.gain->get(), 3.0f, 1e-4f);
    EXPECT_FALSE (controller.canUndo());
}

TEST_F (State, AMovedBundleFindsEverySample)
{
    const auto first = makeFile (folder.getChildFile ("one/hit.wav"), "first");

    // Five rows from four files: one file is listed twice, two names differ in case alone, and the
    // last two lie in the sample folder and beside it.
    for (const auto& file : { first, makeFile (folder.getChildFile ("two/HIT.wav"), "second"), first,
                              makeFile (content.getChildFile ("Samples/kick.wav"), "factory"),
                              makeFile (content.getChildFile ("Samples2/near.wav"), "sibling") })
        addSample (file);

    // Not const, because saving as a bundle changes it to the path inside the new bundle folder.
    auto file = folder.getChildFile ("Bass.xml");
    ASSERT_TRUE (processor.savePreset (file, true));
    EXPECT_EQ (file, folder.getChildFile ("Bass.zvpreset/Bass.xml"));
    // Three copies serve five rows: the repeated file is copied once, and the sample in the sample
    // folder stays there. HIT.wav gets a number because it would collide with hit.wav where file
    // names ignore case.
    EXPECT_EQ (file.getSiblingFile ("samples").getNumberOfChildFiles (juce::File::findFiles), 3);
    EXPECT_EQ (storedPaths (*juce::parseXML (file)).joinIntoString ("|").replace ("{{preset_location}}", "@"),
               "@/hit.wav|@/HIT (2).wav|@/hit.wav|{{sample_folder}}/kick.wav|@/near.wav");

    // The name holds characters that XML must escape. loadPreset receives text alone, so the new
    // location has to reach it intact through that text.
    const auto moved = folder.getChildFile ("R&B <\"new\">");
    ASSERT_TRUE (file.getParentDirectory().moveFileTo (moved));
    // With the original gone, "first" can be read from the moved copy alone.
    ASSERT_TRUE (first.getParentDirectory().deleteRecursively());

    ASSERT_TRUE (processor.loadPreset (readPresetText (moved.getChildFile ("Bass.xml")), true));
    EXPECT_EQ (sampleContents(), "first second first factory sibling");
}

TEST_F (State, ExportingOverTheLoadedBundleOverwritesNoSampleInUse)
{
    // The first row wants the name hit.wav in the bundle, which the second row's sample already
    // has there. Copying without looking would replace "bundled" with "new" for both rows.
    addSample (makeFile (folder.getChildFile ("hit.wav"), "new"));
    addSample (makeFile (folder.getChildFile ("Bass.zvpreset/samples/hit.wav"), "bundled"));

    auto file = folder.getChildFile ("Bass.xml");
    ASSERT_TRUE (processor.savePreset (file, true));
    EXPECT_EQ (sampleContents(), "new bundled");

    ASSERT_TRUE (processor.loadPreset (readPresetText (file), true));
    EXPECT_EQ (sampleContents(), "new bundled");
}

TEST_F (State, AFailedSaveSaysSoAndLeavesWhatWasThere)
{
    // Builds a fresh path for each call, since savePreset may change the one it is given.
    const auto trySave = [&] (const char* path, bool asBundle)
    {
        auto file = folder.getChildFile (path);
        return processor.savePreset (file, asBundle);
    };

    const auto sample = makeFile (folder.getChildFile ("hit.wav"), "old");
    addSample (sample);
    ASSERT_TRUE (trySave ("Bass.xml", true));

    const auto bundle = folder.getChildFile ("Bass.zvpreset");
    const auto savedText = bundle.getChildFile ("Bass.xml").loadFileAsString();
    // Changing the listed sample makes a half-done export visible: the bundle would hold "new" if
    // files were copied over it before the missing one was noticed.
    makeFile (sample, "new");
    addSample (folder.getChildFile ("missing.wav"));

    EXPECT_FALSE (trySave ("Bass.xml", true));
    EXPECT_EQ (bundle.getChildFile ("Bass.xml").loadFileAsString(), savedText);
    EXPECT_EQ (bundle.getChildFile ("samples/hit.wav").loadFileAsString(), "old");
    // Just the preset and its one sample remain, so the failed save left no temporary files
    // behind.
    EXPECT_EQ (bundle.findChildFiles (juce::File::findFiles, true).size(), 2);

    EXPECT_FALSE (trySave ("Lead.xml", true));
    EXPECT_FALSE (folder.getChildFile ("Lead.zvpreset").exists());

    // Removes the missing sample, so the failures below come from the target path: a file cannot
    // serve as a parent folder, and an existing folder cannot be written as a file.
    controller.deleteRow (1, ListType::sample);
    EXPECT_FALSE (trySave ("hit.wav/Bass.xml", true));
    EXPECT_FALSE (trySave ("hit.wav/Bass.xml", false));
    EXPECT_FALSE (trySave ("Bass.zvpreset", false));
}
