#include "modules/ModuleTest.h"
#include "modules/Songs.h"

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

    const Case cases[] {
        { { 48000.0, 512 }, 120.0, true, 6000 },
        { { 96000.0, 61 }, 150.0, true, 9600 },
        { { 32000.0, 8192 }, 100.0, false, 4800 },
    };

    const auto plugin = loadWithState (clickSong());

    for (const auto& [settings, bpm, isPlaying, sixteenth] : cases)
    {
        host::Playback playback (*plugin, settings);
        playback.transport = { bpm, isPlaying };

        const auto onsets = onsetsOf (playback.render (6 * sixteenth, host::heldNote (60)));
        ASSERT_GE (onsets.size(), 6u);

        for (size_t i = 2; i < onsets.size(); ++i)
            EXPECT_EQ (onsets[i] - onsets[i - 1], sixteenth) << settings.sampleRate;
    }
}

TEST (BothModules, GiveTheSameSamples)
{
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 37);
    midi.addEvent (juce::MidiMessage::noteOn (2, 67, (juce::uint8) 45), 15001);
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 1, 90), 20000);
    midi.addEvent (juce::MidiMessage::noteOff (1, 60), 40011);
    midi.addEvent (juce::MidiMessage::noteOff (2, 67), 52000);

    const auto state = host::stateFromXml (*juce::parseXML (busySong()));

    const auto play = [&] (const char* format)
    {
        const auto plugin = host::Plugin::load (moduleFile (format));
        plugin->setState (state);

        host::Playback playback (*plugin, { 44100.0, 300 });
        playback.transport = { 133.0, true, 123'457, 6.2 };
        auto audio = playback.render (30000, midi);

        juce::MidiBuffer rest;
        rest.addEvents (midi, 30000, -1, -30000);
        plugin->setValue (plugin->findParameter ("Global Filter Cutoff"), 0.5f);

        return std::pair (std::move (audio), playback.render (40000, rest));
    };

    const auto fromVst3 = play ("vst3"), fromClap = play ("clap");

    EXPECT_GT (peakOf (fromVst3.second), 0.01f);
    EXPECT_TRUE (fromVst3.first == fromClap.first);
    EXPECT_TRUE (fromVst3.second == fromClap.second);
}
} // namespace zv::test
