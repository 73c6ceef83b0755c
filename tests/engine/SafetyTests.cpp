/*
 * Drives the player through conditions that could stall it or spoil its output, and checks that
 * the sound stays bounded. Each test but the first describes a Song as rows of attribute strings
 * plus global parameters, loads it into a Rig, sends it notes and measures what is rendered. One
 * Rig often serves several songs or renders in a row, so whatever an earlier stage leaves in
 * voices, filters and delays can show up in the next.
 */
#include "engine/AllocationTrap.h"
#include "support/AudioFiles.h"
#include "support/Messages.h"
#include "support/Rig.h"

#include <gtest/gtest.h>

using namespace zv;
using namespace zv::test;

TEST (AllocationTrap, SeesNewAndMallocAndTheirFrees)
{
    // Being static lets the lambdas use the block without capturing it. At least two calls are
    // expected each way because the object comes from new while its 100 bytes come from malloc.
    static std::unique_ptr<juce::MemoryBlock> block;
    EXPECT_GE (countHeapCalls ([] { block = std::make_unique<juce::MemoryBlock> (100); }), 2);
    EXPECT_GE (countHeapCalls ([] { block.reset(); }), 2);
}

TEST (AudioThread, NeitherAllocatesNorFreesWhileEverythingPlaysAndEditsArrive)
{
    const auto song = busySong();
    Rig rig (song);

    // At 300 bytes this message is too long for the storage inside a juce::MidiMessage, so copying
    // it into another one would take heap memory and show up in the count.
    const std::vector<juce::uint8> longData (300, 1);
    const auto midi = toMidi ({ noteOn (3),
                                noteOn (3, 64),
                                { juce::MidiMessage::createSysExMessage (longData.data(), (int) longData.size()), 9 },
                                { juce::MidiMessage::pitchWheel (1, 100), 20 },
                                { juce::MidiMessage::controllerEvent (1, 1, 90), 30 },
                                noteOff (900, 64) });

    Audio block (2, 2000); // longer than prepared for
    std::set<int> rowsPlayed;

    for (int i = 0; i < 100; ++i)
    {
        // The count covers processBlock alone; the edits below are made between blocks. The
        // position moves on by 2000 samples a turn, so the blocks join up.
        ASSERT_EQ (countHeapCalls ([&] { rig.player.processBlock (block, midi, i * 2000, true); }), 0) << i;
        ASSERT_GT (peakOf (block), 0.0f);
        rowsPlayed.insert (rig.player.getSampleRow());

        // These edits reach other rows each time, and the pitch list grows by a row a turn until
        // the song is loaded again. What they make the player do falls into the next counted
        // block.
        rig.controller.getSampleListState().setTune (i % 60, i % 5);
        rig.controller.getPitchListState().duplicateRow (0, 0);
        rig.controller.getModulationState().setDepth (i % 90, 0.2f);
        rig.set ("filter_cutoff", (float) i);

        if (i == 70)
            rig.load (busySong()); // which drops the file that the voices are playing

        deliverMessages();
    }

    // One row is noted per block. Seeing more than 30 different ones shows that the zero counts
    // were taken while the list was moving.
    EXPECT_GT (rowsPlayed.size(), 30u);
}

TEST (Feedback, ARunawayDelayStaysFiniteAndDiesDownAgain)
{
    auto song = Song().addSample (clickFile (0.5f));
    // A feedback of 1.1 makes each echo louder than the last, and the limit is off. The peak has
    // to pass 1000 to show that the delay did run away.
    song.parameters = { { "delay_send", 100 }, { "delay_time", 1 }, { "delay_feedback", 1.1 }, { "safety_limit", 0 } };

    Rig rig (song);
    const auto peak = peakOf (rig.render (96000, { noteOn(), noteOff (10) }));
    EXPECT_GT (peak, 1000.0f);
    EXPECT_LT (peak, 1.0e5f);

    // The flag is still down although the output has passed 1000, as the limit was off until here.
    // With it on, the output peaks at exactly 1 and the flag goes up.
    rig.set ("safety_limit", 1.0f);
    EXPECT_FALSE (rig.player.takeClipFlag());
    EXPECT_EQ (peakOf (rig.render (4800)), 1.0f);
    EXPECT_TRUE (rig.player.takeClipFlag());

    // If each pass halves the level, 37 of them bring even 1e5 below 1e-6, since 2^37 is about
    // 1.4e11.
    rig.set ("delay_feedback", 0.5f);
    rig.render (4800);
    EXPECT_LT (peakOf (rig.render (480)), 1e-6f);
}

TEST (Feedback, ABrokenFileSpoilsNothingThatFollows)
{
    const float broken[] { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 3e38f,
                           -3e38f };

    auto song = busySong();
    const auto path = writeWav ("broken.wav", 4000, [&] (int frame) { return broken[frame % 4]; });

    // Everything from the filename on is cut off and replaced, so any attribute behind it in the
    // row would be lost.
    for (auto& row : song.samples)
        row = row.upToFirstOccurrenceOf (" filename", false, false) + attribute ("filename", path);

    Rig rig (song);
    EXPECT_LT (peakOf (rig.render (30000, { noteOn() })), 100.0f);

    // In the same rig, a NaN left behind in a filter or delay would still be heard. The voice
    // filter stays in the path as a high-pass at cutoff 0, which lets 480 Hz through.
    auto plain = Song().addSample (sineFile (480.0, 48000), "length='64'");
    plain.filters = { "filter_type='3' filter_cutoff='0'" };
    plain.parameters["filter_type"] = 0;
    rig.load (plain);
    rig.render (48000, { noteOff (0) });

    EXPECT_NEAR (amplitudeAt (channelOf (rig.render (9600, { noteOn() }), 0, 4800), 0.01), 0.25, 0.02);
}

TEST (StoredValues, NoneCrashesHangsOrLeavesTheOutputWithoutBounds)
{
    const char* const values[] { "0",
                                 "1",
                                 "-1",
                                 "2",
                                 "3",
                                 "19",
                                 "0.5",
                                 "1e-300",
                                 "1e308",
                                 "-1e308",
                                 "3e38",
                                 "-3e38",
                                 "nan",
                                 "inf",
                                 "2147483647",
                                 "-2147483648",
                                 "9223372036854775807",
                                 "-99999999999999999999",
                                 "x" };
    const juce::String files[] { writeWav ("empty.wav", 0), writeWav ("one.wav", 1), writeWav ("three.wav", 3),
                                 writeWav ("slow.wav", 300, 0.5f, 10.0), noiseFile (3000) };

    // The fixed seed makes a build draw the same rows on every run, so the round printed on
    // failure can be met again.
    juce::Random random (11);

    const auto anyOf = [&] (const juce::String& names)
    {
        juce::String attributes;

        // Each name is kept with even odds. The trim matters because some lists end in a space,
        // which would yield an empty name.
        for (const auto& name : juce::StringArray::fromTokens (names.trim(), false))
            if (random.nextBool())
                attributes += attribute (name, values[random.nextInt ((int) std::size (values))]);

        return attributes;
    };

    const juce::String rule = "follow_rule step_choice step_repeat random_start random_end random_choices ";
    const auto envelope = [&] (const juce::String& p)
    {
        return rule + "fixed_length " + p + "_attack " + p + "_hold " + p + "_decay " + p + "_sustain " + p
               + "_release " + p + "_env_amount ";
    };

    Rig rig (Song {});

    for (int round = 0; round < 40; ++round)
    {
        Song song;
        song.sampleStartRule = anyOf (rule);
        song.parameters = { { "filter_type", round % 7 },
                            { "filter_env_source", round % 4 },
                            { "delay_sync", round % 2 },
                            { "arp_mode", round % 6 } };

        for (int row = 0; row < 24; ++row)
        {
            // Play modes run from -1 to 12, one past either end of the modes 0 to 11, and insert
            // types from 0 to 6.
            song.addSample (files[random.nextInt (5)],
                            attribute ("play_mode", row % 14 - 1) + attribute ("insert_type", row % 7)
                                + anyOf ("length free_time gain tune sample_start sample_end bpm_enable bpm "
                                         "loop_enable loop_length loop_fade speed "
                                         "stretch_div insert_filter_type insert_filter_freq insert_filter_res "
                                         "insert_filter_drive insert_phaser_poles "
                                         "insert_phaser_depth insert_phaser_fback insert_phaser_freq_min "
                                         "insert_phaser_freq_max insert_phaser_position "
                                         "insert_delay_time insert_delay_feedback insert_delay_mix insert_reverb_size "
                                         "insert_reverb_width "
                                         "insert_reverb_damp insert_reverb_mix insert_bitcrush_rate"));
            song.amplitudes.push_back (anyOf (envelope ("amp") + "gain pan"));
            song.pitches.push_back (anyOf (envelope ("pitch") + "pitch"));
            song.filters.push_back (anyOf (envelope ("filter") + "filter_type filter_cutoff filter_res"));
            song.effects.push_back (anyOf (rule + "delay_send reverb_send plate_send"));
            song.routes.push_back (attribute ("type", row % 7) + attribute ("dest_id", random.nextInt (95) - 1)
                                   + anyOf ("lfo_num macro_num dest_step depth range_min range_max"));
        }

        std::vector<Event> notes;

        for (int time = 0; time < 6000; time += 200)
            notes.push_back (noteOn (time, random.nextInt (128)));

        rig.load (song);
        // Four rates and three tempos have no common factor, so twelve rounds meet every pair of
        // them, a rate of 0 with a tempo of 1e-300 included.
        rig.player.prepareToPlay (std::array { 8000.0, 44100.0, 0.0, 96000.0 }[(size_t) round % 4], 0);
        rig.player.setBpm (std::array { 120.0, 1e-300, 1e300 }[(size_t) round % 3]);
        // Every fifth round starts up to about 4.6e18 samples from zero, which leaves room to
        // count on in 64 bits. In the others the division keeps the start within 9223.
        rig.position = random.nextInt64() / (round % 5 == 0 ? 2 : 1'000'000'000'000'000);

        ASSERT_LT (peakOf (rig.render (6000, notes)), 1.0e9f) << round;
    }
}

TEST (Blocks, OneLongerThanAnnouncedSoundsLikeSeveralShortOnes)
{
    auto song = Song().addSample (noiseFile (9000), "length='1'");
    song.effects = { "delay_send='40' reverb_send='30' plate_send='30'" };

    Rig rig (song);
    Audio empty (2, 0);
    // A block without samples must leave no trace, as the sound after it still has to match.
    rig.player.processBlock (empty, {}, 0, true);
    rig.blockSize = 9000;

    // With a step every 1500 samples, six steps fall inside the one long block, and the match has
    // to be exact.
    EXPECT_EQ (largestDifference (rig.render (9000, { noteOn() }), play (song, 9000)), 0.0f);
}
