/*
 * Plays songs through the built modules and checks what a host gets back: channel layouts and
 * tail, steps that keep time when one instance runs again at other rates, and two formats that
 * agree sample for sample. The first two tests run per format on a plug-in from the fixture; the
 * last loads each format itself and compares the renders.
 */
#include "modules/ModuleTest.h"

namespace zv::test
{
using ModulePlayback = ModuleTest;
ZENTROVA_TEST_EACH_FORMAT (ModulePlayback);

TEST_P (ModulePlayback, IsStereoWithNoInputAndATailOfThreeSeconds)
{
    const auto plugin = load();

    EXPECT_TRUE (plugin->acceptsOutputChannels (2));
    EXPECT_FALSE (plugin->acceptsOutputChannels (1));
    EXPECT_FALSE (plugin->acceptsOutputChannels (6));
    EXPECT_EQ (plugin->getNumInputChannels(), 0);

    host::Playback playback (*plugin, { 96000.0, 256 });
    EXPECT_EQ (plugin->getTailSeconds(), 3.0);
    // No state has been set, so even a held note has to give exact zeros, here for 50 ms at 96
    // kHz.
    EXPECT_EQ (peakOf (playback.render (4800, host::heldNote (60))), 0.0f);
}

TEST_P (ModulePlayback, KeepsTimeAtEveryRateAndBlockSizeItIsReactivatedWith)
{
    struct Case
    {
        host::Playback::Settings settings;
        double bpm;
        bool isPlaying;
        int sixteenth;
    };

    // A sixteenth is rate * 60 / bpm / 4 samples: 96000 * 60 / 150 / 4 is 9600.
    const Case cases[] {
        { { 48000.0, 512 }, 120.0, true, 6000 },
        { { 96000.0, 61 }, 150.0, true, 9600 },
        { { 32000.0, 8192 }, 100.0, false, 4800 },
    };

    // One instance serves all the cases, so each new Playback meets what the one before left
    // behind.
    const auto plugin = loadWithState (clickSong());

    for (const auto& [settings, bpm, isPlaying, sixteenth] : cases)
    {
        host::Playback playback (*plugin, settings);
        playback.transport = { bpm, isPlaying };

        const auto onsets = clicksOf (playback.render (6 * sixteenth, host::heldNote (60)));
        ASSERT_GE (onsets.size(), 6u);

        for (size_t i = 2; i < onsets.size(); ++i)
            EXPECT_EQ (onsets[i] - onsets[i - 1], sixteenth) << settings.sampleRate;
    }
}

TEST (BothModules, GiveTheSameSamples)
{
    Song song;
    song.addSample (sineFile (220.0, 20000), "length='4' insert_type='4'")
        .addSample (noiseFile (20000), "length='2' insert_type='2' play_mode='1'");
    song.pitches = { "", "pitch='67'", "pitch='55'" };
    song.routes = { "type='1' lfo_num='5' dest_id='3' depth='0.5'" };
    song.parameters = { { "filter_type", 4 }, { "filter_cutoff", 110 }, { "arp_mode", 1 },   { "delay_send", 30 },
                        { "delay_time", 90 }, { "reverb_send", 20 },    { "plate_send", 20 } };

    const auto play = [state = host::stateFromXml (*juce::parseXML (song.toXml()))] (const char* format)
    {
        const auto plugin = host::Plugin::load (moduleFile (format));
        plugin->setState (state);

        host::Playback playback (*plugin, { 44100.0, 300 });
        playback.transport = { 133.0, true, 123'457, 6.2 };

        // Rendered before the cutoff moves, so that the change falls between the two renders, on
        // the same sample in both formats.
        auto opening = playback.render (30000, toMidi ({ noteOn (37, 60, 100), noteOn (15001, 67, 45) }));
        plugin->setValue (plugin->findParameter ("Global Filter Cutoff"), 0.5f);

        return std::pair (std::move (opening),
                          playback.render (40000, toMidi ({ noteOff (10011), noteOff (22000, 67) })));
    };

    const auto fromVst3 = play ("vst3"), fromClap = play ("clap");

    // Two silent renders would be equal too, so the level is checked as well.
    EXPECT_GT (peakOf (fromVst3.second), 0.01f);
    EXPECT_EQ (largestDifference (fromVst3.first, fromClap.first), 0.0f);
    EXPECT_EQ (largestDifference (fromVst3.second, fromClap.second), 0.0f);
}
} // namespace zv::test
