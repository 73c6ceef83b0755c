/*
 * Feeds damaged audio files and content archives to the code that reads them. Audio starts from
 * good fixtures, is spoiled by mutateBytes and goes either straight into a SampleCache or into the
 * rows of a song that is played and shown. Archives are built in memory, spoiled and installed
 * over an older folder, whose files are then compared with an inventory taken before. Damage may
 * lead to failure or to success, so the tests check what must hold in both cases.
 */
#include "abuse/AbuseTest.h"
#include "abuse/IgnoredAssertions.h"
#include "abuse/Mutations.h"
#include "editor/content/ContentArchive.h"
#include "support/BuildPaths.h"
#include "support/Rig.h"

#include <map>

namespace zv::test
{
namespace
{
/** A damaged copy of a file in one of the formats. */
juce::File writeDamagedAudio (Dice& dice)
{
    const juce::String extension = dice.pick ({ ".wav", ".aiff", ".flac", ".ogg", ".mp3" });
    // A fresh name for each copy keeps one damaged file from being taken for another, as samples
    // are requested by path.
    const auto file = scratchFolder().getChildFile (juce::Uuid().toString() + extension);

    auto bytes = readBytes (sourceFolder().getChildFile ("tests/samples/fixtures/tones" + extension));
    mutateBytes (bytes, dice);
    writeBytes (file, bytes);
    return file;
}

/** It asserts when it skips a frame that it cannot decode. */
constexpr auto mp3Decoder = "juce_MP3AudioFormat.cpp";

using Inventory = std::map<juce::String, juce::String>;

/** The text of every file below the folder, by its path from there. */
Inventory filesIn (const juce::File& folder)
{
    Inventory files;

    for (const auto& file : folder.findChildFiles (juce::File::findFiles, true))
        files[file.getRelativePathFrom (folder)] = file.loadFileAsString();

    return files;
}

// The builder takes ownership of each stream, and the streams keep their own copies of the text. A
// compression of 0 stores the text as it is, so that damage hits it directly; 9 deflates it.
juce::MemoryBlock zipOf (const Inventory& files, int compression)
{
    juce::ZipFile::Builder builder;
    juce::MemoryOutputStream out;

    for (const auto& [path, text] : files)
        builder.addEntry (new juce::MemoryInputStream (text.toRawUTF8(), text.getNumBytesAsUTF8(), true), compression,
                          path, {});

    builder.writeToStream (out, nullptr);
    return out.getMemoryBlock();
}
} // namespace

TEST (DamagedAudioFiles, FailOrDecodeToFiniteSamples)
{
    const IgnoredAssertions ignored (mp3Decoder);

    playRounds (300,
                [&] (Dice& dice)
                {
                    const auto file = writeDamagedAudio (dice);
                    // A new cache for each round, so that hasFailedLoads speaks of this file
                    // alone.
                    SampleCache cache;
                    const auto key = cache.getKey (file.getFullPathName());
                    cache.requestSample (file.getFullPathName());
                    ASSERT_TRUE (cache.waitForLoads ({ key }, 60'000));

                    const auto data = cache.getAudioData (key);
                    // Exactly one of the two must be true: a file that is neither ready nor
                    // failed, or both at once, fails here.
                    EXPECT_NE (data->isReady(), cache.hasFailedLoads());
                    EXPECT_TRUE (! data->isReady() || std::isfinite (peakOf (data->getBuffer())));
                    file.deleteFile();
                });
}

TEST (DamagedAudioFiles, OneCutOffAmongItsMarkersStillLoads)
{
    const auto file = scratchFolder().getChildFile ("markers.wav");
    // Bytes 4 to 7 of a RIFF file hold its length, low byte first, so this declares 65536. A
    // reader that goes by the length looks for chunks up to there, so it has to reach past the
    // list appended below.
    const juce::uint8 declaredSize[] { 0, 0, 1, 0 };
    // The list claims 0x40, or 64, bytes of content, but the file ends after the 4 of "adtl". The
    // array also holds a closing zero, which the append leaves out: 12 bytes are added, not 13.
    const char markerList[] = "LIST\x40\0\0\0adtl";

    auto bytes = readBytes (sourceFolder().getChildFile ("tests/samples/fixtures/tones.wav"));
    bytes.copyFrom (declaredSize, 4, sizeof (declaredSize));
    bytes.append (markerList, sizeof (markerList) - 1);
    writeBytes (file, bytes);

    SampleCache cache;
    const auto key = cache.getKey (file.getFullPathName());
    cache.requestSample (file.getFullPathName());

    ASSERT_TRUE (cache.waitForLoads ({ key }, 60'000));
    // The frame count and the peak show that the audio before the broken list was read in full.
    EXPECT_EQ (cache.getAudioData (key)->getNumFrames(), 6400);
    EXPECT_NEAR (peakOf (cache.getAudioData (key)->getBuffer()), 0.5f, 0.01f);
}

using SampleRows = AbuseTest;

TEST_F (SampleRows, WithDamagedFilesArePlayedAndShown)
{
    const IgnoredAssertions ignored (mp3Decoder);

    playRounds (2,
                [&] (Dice& dice)
                {
                    Song song;

                    for (int row = 0; row < 8; ++row)
                    {
                        const auto path = writeDamagedAudio (dice).getFullPathName();
                        // Modes run from 0 to 11. The eight rows match the range of detectBpm
                        // below, which may therefore meet a row whose file failed to load.
                        song.addSample (path, "length='1'" + attribute ("play_mode", dice.below (12)));
                    }

                    ASSERT_TRUE (processor.loadPreset (song.toXml(), true));
                    RoughHost host (processor, dice.fork());
                    host.prepare();

                    for (int i = 0; i < 3; ++i)
                    {
                        controller.detectBpm (dice.below (8));
                        host.play (4000);
                        look (dice);
                    }
                });
}

TEST (DamagedArchives, AreInstalledWholeOrNotAtAllAndOnlyIntoTheirFolder)
{
    const auto text = juce::String::repeatedString ("new ", 50);
    const Inventory update { { ".contentVersion", text }, { "Samples/a.wav", text }, { "Skins/B/layout.data", text } };
    const auto zipFile = scratchFolder().getChildFile ("content.zip");
    // The content folder lies one level below the one that is inventoried, so a file that lands
    // beside it is found too. The archive itself stays outside, or it would show up as a change.
    const auto home = scratchFolder().getChildFile ("surroundings");
    const auto folder = home.getChildFile ("content");

    playRounds (300,
                [&] (Dice& dice)
                {
                    home.deleteRecursively();
                    // One older file gives the update something to replace. If the install fails,
                    // "old" must still be there and nothing else may have appeared.
                    writeBytes (folder.getChildFile ("Samples/a.wav"), { "old", 3 });
                    const auto before = filesIn (home);

                    auto bytes = zipOf (update, dice.pick ({ 0, 9 }));
                    mutateBytes (bytes, dice);
                    writeBytes (zipFile, bytes);

                    // After success each file must hold the complete new text or the complete old
                    // one, so a file written halfway fails the check.
                    if (ContentArchive (zipFile).installInto (folder, [] (float) {}).failed())
                    {
                        EXPECT_EQ (filesIn (home), before);
                        return;
                    }

                    // No checksum covers the names, so a file may arrive under another.
                    for (const auto& [path, held] : filesIn (home))
                        EXPECT_TRUE (path.startsWith ("content/") && (held == text || held == "old")) << path;
                });
}
} // namespace zv::test
