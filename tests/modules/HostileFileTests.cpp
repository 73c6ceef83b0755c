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
/** A FLAC file that gives no length, of frames of silence of 65,535 frames each, which the framework's reader scans
    through while it opens the file: each byte of it stands for 7,000 frames.
*/
juce::File flacWithoutALength (int numFrames)
{
    const auto crc = [] (const std::vector<juce::uint8>& bytes, int width, juce::uint32 polynomial)
    {
        juce::uint32 value = 0;
        const auto top = 1u << (width - 1), mask = (1u << width) - 1;

        for (const auto byte : bytes)
        {
            value ^= (juce::uint32) byte << (width - 8);

            for (int bit = 0; bit < 8; ++bit)
                value = ((value & top) != 0 ? (value << 1) ^ polynomial : value << 1) & mask;
        }

        return value;
    };

    // Block sizes of 65,535, 44.1 kHz, two channels of 16 bits, and no length.
    std::vector<juce::uint8> file { 'f', 'L', 'a', 'C', 0x80, 0,    0,    34,   0xff, 0xff, 0xff, 0xff, 0,
                                    0,   0,   0,   0,   0,    0x0a, 0xc4, 0x42, 0xf0, 0,    0,    0,    0 };
    file.resize (file.size() + 16); // no signature

    for (int i = 0; i < numFrames; ++i)
    {
        // The frame number in four bytes of UTF-8, the block size given at the end of the header, and two subframes
        // that each hold one value.
        std::vector<juce::uint8> frame { 0xff,
                                         0xf8,
                                         0x70,
                                         0x10,
                                         (juce::uint8) (0xf0 | (i >> 18)),
                                         (juce::uint8) (0x80 | ((i >> 12) & 0x3f)),
                                         (juce::uint8) (0x80 | ((i >> 6) & 0x3f)),
                                         (juce::uint8) (0x80 | (i & 0x3f)),
                                         0xff,
                                         0xfe };
        frame.push_back ((juce::uint8) crc (frame, 8, 0x07));
        frame.insert (frame.end(), { 0, 0, 0, 0, 0, 0 });
        const auto frameCrc = crc (frame, 16, 0x8005);
        frame.insert (frame.end(), { (juce::uint8) (frameCrc >> 8), (juce::uint8) frameCrc });
        file.insert (file.end(), frame.begin(), frame.end());
    }

    const auto flac = scratchFolder().getChildFile ("silence without a length.flac");
    flac.replaceWithData (file.data(), file.size());
    return flac;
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
TEST_P (HostileSamples, AModuleUnloadsInTimeUnderAReaderThatTakesLong)
{
    // Tens of seconds of scanning at the least, and the rows of a second instance that wait behind it.
    const auto flac = flacWithoutALength (1 << 19);
    std::unique_ptr<host::Plugin> plugin;

    {
        const Watchdog watchdog ("Loading a long scan", 60, 1024);
        plugin = loadWithState (Song().addSample (flac.getFullPathName()).toXml());
    }

    const Watchdog watchdog ("Unloading under a long scan", 10, 1024);
    plugin.reset();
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
