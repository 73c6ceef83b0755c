/*
 * Checks that sound follows the host's time: steps through tempo changes and around a loop, a
 * delay whose time is changed while it holds a note, and a CLAP instance that is not called while
 * it sleeps. The tempo and loop tests play through SongHost and judge the onsets by beats or
 * samples. The sleep test drives two ClapPlugin instances directly, one called throughout and one
 * not, and compares what a later note gives.
 */
#include "host/ClapPlugin.h"
#include "modules/ModuleTest.h"
#include "modules/SongHost.h"

namespace zv::test
{
namespace
{
using SongTime = ModuleTest;

constexpr double rate = 48000.0;

/** Every onset on a quarter-beat line of the host's beats, and none of those lines left out. */
void expectEveryQuarterBeat (const SongHost& host, const std::vector<int>& onsets, const char* name)
{
    ASSERT_GT (onsets.size(), 10u) << name;

    for (size_t i = 0; i < onsets.size(); ++i)
    {
        EXPECT_LE (host.samplesFromQuarterBeatLine (onsets[i]), 2.0)
            << name << ", onset " << i << " at beat " << host.beatsAt (onsets[i]);

        if (i > 0)
        {
            const auto quarterBeatsApart =
                std::round (host.beatsAt (onsets[i]) * 4.0) - std::round (host.beatsAt (onsets[i - 1]) * 4.0);
            EXPECT_EQ (quarterBeatsApart, 1.0) << name << ", onset " << i;
        }
    }
}
} // namespace

TEST_P (SongTime, StepsKeepToTheSongsBeatsThroughChangesOfTempo)
{
    // SongHost asks for the tempo where a block begins, so a change takes hold at the first block
    // from that time on. The first two songs change at beats 2.0054 and 4.1, which lie between
    // quarter-beat lines.
    const struct
    {
        const char* name;
        std::function<double (double)> tempoAt;
        double seconds;
    } cases[] {
        { "120 to 137", [] (double seconds) { return seconds < 1.0027 ? 120.0 : 137.0; }, 4.0 },
        { "60 to 300", [] (double seconds) { return seconds < 4.1 ? 60.0 : 300.0; }, 6.0 },
        { "a ramp from 90 up", [] (double seconds) { return 90.0 + 25.0 * seconds; }, 6.0 },
    };

    for (const auto& [name, tempoAt, seconds] : cases)
    {
        const auto plugin = loadWithState (clickSong());
        SongHost host (*plugin, { .tempoAt = tempoAt, .loopEndBeats = std::nullopt });
        expectEveryQuarterBeat (host, clicksOf (host.play ((int) (seconds * rate), host::heldNote (60))), name);
    }
}

TEST_P (SongTime, EveryPassOfALoopPlaysTheSameStepsOnTheSameBeats)
{
    constexpr int loopSamples = 96000; // four beats at 120 bpm

    const auto plugin = loadWithState (clickSong());
    SongHost host (*plugin, { .tempoAt = [] (double) { return 120.0; }, .loopEndBeats = 4.0 });
    const auto onsets = clicksOf (host.play (3 * loopSamples, host::heldNote (60)));

    std::vector<int> firstPass;

    // Sixteen quarter beats fill the loop, from 0 to 90000; an onset at 96000 already belongs to
    // the next pass, as its 0.
    for (int quarterBeat = 0; quarterBeat < 16; ++quarterBeat)
        firstPass.push_back (quarterBeat * 6000);

    for (int pass = 0; pass < 3; ++pass)
    {
        std::vector<int> heard;

        for (const auto onset : onsets)
            if (onset >= pass * loopSamples && onset < (pass + 1) * loopSamples)
                heard.push_back (onset - pass * loopSamples);

        EXPECT_EQ (heard, firstPass) << "pass " << pass + 1;
    }
}

TEST_P (SongTime, ADelayThatHasFallenQuietKeepsWhatALongerTimeStillReaches)
{
    // A second of sine through the delay at five seconds; the time shortened at 0.5 s, and lengthened again at 2 s,
    // when the line still holds the note from 0 s on.
    Song song;
    song.addSample (sineFile (440.0, 48000), "length='4'");
    song.parameters = {
        { "auto_machine", 0 }, { "delay_time", 5000 }, { "delay_feedback", 0.5 }, { "delay_send", 50 }
    };

    const auto plugin = loadWithState (song.toXml());
    const auto delayTime = plugin->findParameter ("Delay Time");
    host::Playback playback (*plugin, { rate, 512 });

    const auto note = toMidi ({ noteOn (0), noteOff (46000) });
    playback.render (24000, note);
    // The value is a share of the range from 1 to 10000 ms, so 10 ms is 9 / 9999, about 0.0009.
    plugin->setValue (delayTime, (10.0f - 1.0f) / 9999.0f);
    auto quiet = playback.render (72000);
    plugin->setValue (delayTime, (2000.0f - 1.0f) / 9999.0f);
    const auto echo = playback.render (48000);

    EXPECT_LT (peakOf (Audio (quiet.getArrayOfWritePointers(), 2, 48000, 24000)), 1.0e-6f);
    EXPECT_GT (peakOf (echo), 0.1f);
}

ZENTROVA_TEST_EACH_FORMAT (SongTime);

TEST (ClapSleep, AHostThatStopsCallingWhileTheInstrumentSleepsHearsWhatEveryBlockWouldHaveGiven)
{
    // Divides each of the lengths played below, so that the loops end on whole blocks and the
    // views into the output stay within it.
    constexpr int blockSize = 480;
    constexpr auto second = (std::int64_t) rate;

    const struct
    {
        const char* name;
        bool hasTransport;
        double lfoSync;
    } cases[] {
        { "a free LFO in a host without a transport", false, 0.0 },
        { "an LFO on the beat of a song that plays on", true, 1.0 },
    };

    for (const auto& [name, hasTransport, lfoSync] : cases)
    {
        Song song;
        song.addSample (sineFile (440.0, 48000), "length='0' free_time='1000'");
        song.routes = { "type='1' lfo_num='1' dest_id='3' depth='1'" };
        song.parameters = { { "lfo1_sync", lfoSync }, { "lfo1_speed", 5.0 } };
        const auto state = host::stateFromXml (*juce::parseXML (song.toXml()));

        /** Its steady time counts the song's samples. */
        struct Instance
        {
            Instance (const juce::MemoryBlock& state, bool hasTransportToGive) : hasTransport (hasTransportToGive)
            {
                plugin.setState (state);
                plugin.activate (rate, blockSize);
            }

            clap::abi::ProcessStatus call (juce::AudioBuffer<float>& block, const host::ClapEventList& events)
            {
                // At 120 bpm and 48 kHz a beat is 24000 samples, so a steady time of 264000 is
                // beat 11. The event is built in either case, but process gets a null pointer
                // where the host has no transport.
                const auto transport = plugin.toEvent ({ 120.0, true, steadyTime, (double) steadyTime / 24000.0 });
                const auto status = plugin.process (block, events, hasTransport ? &transport : nullptr, steadyTime);
                steadyTime += block.getNumSamples();
                return status;
            }

            host::ClapPlugin plugin { moduleFile ("clap") };
            bool hasTransport;
            std::int64_t steadyTime = 0;
        } everyBlock (state, hasTransport), sleeper (state, hasTransport);

        const host::ClapEventList none;
        juce::AudioBuffer<float> block (2, blockSize);

        // Both fall asleep; then one host goes on calling, the other lets 2.5 s go by without a call.
        for (auto* instance : { &everyBlock, &sleeper })
        {
            auto status = clap::abi::ProcessStatus::keepGoing;

            for (std::int64_t done = 0; done < 3 * second; done += blockSize)
                status = instance->call (block, none);

            // Only the status of the last block counts. A host may leave out calls once it has
            // been told to sleep, so without that the comparison below would prove nothing.
            ASSERT_EQ (status, clap::abi::ProcessStatus::sleep) << name;
        }

        for (std::int64_t done = 0; done < 5 * second / 2; done += blockSize)
            everyBlock.call (block, none);

        // The 120000 samples without a call pass in one jump; without it the sleeper's song would
        // lie five beats behind, and the two notes would start at different places in it.
        sleeper.steadyTime = everyBlock.steadyTime;

        host::ClapEventList note;
        note.add (clap::abi::MidiEvent {
            clap::headerFor<clap::abi::MidiEvent> (clap::abi::EventType::midi, 0), 0, { 0x90, 60, 100 } }
                      .header);

        Audio heard[2] { Audio (2, (int) second), Audio (2, (int) second) };
        int index = 0;

        for (auto* instance : { &everyBlock, &sleeper })
        {
            auto& output = heard[index++];

            for (int start = 0; start < output.getNumSamples(); start += blockSize)
            {
                Audio part (output.getArrayOfWritePointers(), 2, start, blockSize);
                // The note goes in once, with the first block; sent with each of them it would
                // start again every 10 ms.
                instance->call (part, start == 0 ? note : none);
            }
        }

        EXPECT_GT (peakOf (heard[0]), 0.1f) << name;
        EXPECT_LT (largestDifference (heard[0], heard[1]), 1.0e-4f) << name;
    }
}
} // namespace zv::test
