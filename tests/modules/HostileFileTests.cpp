#include "modules/ModuleTest.h"
#include "support/Measure.h"
#include "support/Messages.h"
#include "support/Song.h"
#include "support/Watchdog.h"

namespace zv::test
{
using HostileSamples = ModuleTest;
ZENTROVA_TEST_EACH_FORMAT (HostileSamples);

TEST_P (HostileSamples, AreFlaggedInTheirRowsAndPlayNothing)
{
    const auto files =
        sourceFolder().getChildFile ("tests/samples/fixtures/hostile").findChildFiles (juce::File::findFiles, false);
    ASSERT_EQ (files.size(), 15);
    Song song;

    for (const auto& file : files)
        song.addSample (file.getFullPathName());

    const Watchdog watchdog ("Playing a song of hostile samples", 60, 1024);
    const auto plugin = loadWithState (song.toXml());
    host::Playback playback (*plugin, {});
    EXPECT_EQ (peakOf (playback.render (playback.toSamples (2.0), host::heldNote (60))), 0.0f);

    const auto flaggedRows = [&]
    {
        const auto state = host::xmlFromState (plugin->getState());
        juce::StringArray flagged;

        for (const auto* row : state->getChildByName ("SampleList")->getChildIterator())
            if (row->getBoolAttribute ("load_error"))
                flagged.add (juce::File (row->getStringAttribute ("filename")).getFileName());

        return flagged;
    };

    EXPECT_TRUE (waitUntil ([&] { return flaggedRows().size() == files.size(); }))
        << flaggedRows().joinIntoString (", ");
}
} // namespace zv::test
