#include "modules/ModuleTest.h"
#include "support/Measure.h"
#include "support/Messages.h"
#include "support/Song.h"
#include "support/Watchdog.h"

#include <sys/stat.h>

namespace zv::test
{
namespace
{
/** The names of the files whose rows say that they could not be loaded. */
juce::StringArray flaggedRows (host::Plugin& plugin)
{
    const auto state = host::xmlFromState (plugin.getState());
    juce::StringArray flagged;

    for (const auto* row : state->getChildByName ("SampleList")->getChildIterator())
        if (row->getBoolAttribute ("load_error"))
            flagged.add (juce::File (row->getStringAttribute ("filename")).getFileName());

    return flagged;
}
} // namespace

using HostileSamples = ModuleTest;
ZENTROVA_TEST_EACH_FORMAT (HostileSamples);

TEST_P (HostileSamples, AreFlaggedInTheirRowsAndPlayNothing)
{
    const auto files =
        sourceFolder().getChildFile ("tests/samples/fixtures/hostile").findChildFiles (juce::File::findFiles, false);
    ASSERT_EQ (files.size(), 18);
    Song song;

    for (const auto& file : files)
        song.addSample (file.getFullPathName());

    const Watchdog watchdog ("Playing a song of hostile samples", 60, 1024);
    const auto plugin = loadWithState (song.toXml());
    host::Playback playback (*plugin, {});
    EXPECT_EQ (peakOf (playback.render (playback.toSamples (2.0), host::heldNote (60))), 0.0f);

    EXPECT_TRUE (waitUntil ([&] { return flaggedRows (*plugin).size() == files.size(); }))
        << flaggedRows (*plugin).joinIntoString (", ");
}

TEST_P (HostileSamples, PipesHoldUpNeitherAnotherInstanceNorTheUnload)
{
    Song pipes;

    for (const auto* extension : { "wav", "aiff", "ogg", "mp3", "flac" })
    {
        const auto fifo = scratchFolder().getChildFile (juce::String ("x.") + extension).getFullPathName();
        ASSERT_EQ (mkfifo (fifo.toRawUTF8(), 0600), 0);
        pipes.addSample (fifo);
    }

    // Destroying both instances and unloading the module are watched too.
    const Watchdog watchdog ("Loading pipes beside an ordinary sample", 60, 1024);
    const auto withPipes = loadWithState (pipes.toXml());
    const auto beside = loadWithState (Song().addSample (sineFile (440.0, 48000)).toXml());

    {
        host::Playback playback (*beside, {});
        EXPECT_GT (peakOf (playback.render (playback.toSamples (0.5), host::heldNote (60))), 0.1f);
    }

    EXPECT_TRUE (waitUntil ([&] { return flaggedRows (*withPipes).size() == 5; }))
        << flaggedRows (*withPipes).joinIntoString (", ");
}
using HostileStates = ModuleTest;
ZENTROVA_TEST_EACH_FORMAT (HostileStates);

TEST_P (HostileStates, OfManyEntriesAreRestoredWithoutABlowUp)
{
    // 40,000 entries of unknown parameters, and in front of them a first entry of a known one, which counts.
    auto text = Song().toXml();
    juce::MemoryOutputStream entries;
    entries << "<PARAM id=\"filter_offset\" value=\"0.5\"/>";

    for (int i = 0; i < 40'000; ++i)
        entries << "<PARAM id=\"unknown_" << i << "\" value=\"1\"/>";

    const auto rootEnd = text.indexOfChar (text.indexOf ("<Zentrova"), '>') + 1;
    const auto state = juce::parseXML (text.replaceSection (rootEnd, 0, entries.toString()));
    ASSERT_NE (state, nullptr);

    const Watchdog watchdog ("Restoring a state of 40,000 entries", 30, 1024);
    const auto plugin = load();
    plugin->setState (host::stateFromXml (*state));

    const auto restored = host::xmlFromState (plugin->getState());
    const auto* const entry = restored->getChildByAttribute ("id", "filter_offset");
    ASSERT_NE (entry, nullptr);
    EXPECT_EQ (entry->getDoubleAttribute ("value"), 0.5);
}
} // namespace zv::test
