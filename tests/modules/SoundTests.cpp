#include "modules/ModuleTest.h"
#include "support/AudioFiles.h"
#include "support/Rig.h"

using namespace zv;
using namespace zv::test;
using Ints = std::vector<int>;

namespace
{
struct Sound : ModuleTest
{
    /** At 120 bpm and the default 48 kHz a sixty-fourth note is 1500 samples. */
    static Audio render (const Song& song, int numSamples, const std::vector<Event>& events = { noteOn() },
                         host::Playback::Settings settings = {})
    {
        const auto plugin = loadWithState (song.toXml());
        return host::Playback (*plugin, settings).render (numSamples, toMidi (events));
    }
};

/** Up to the last sample that is not 0. */
int heardLength (Samples samples)
{
    const auto last = std::find_if (samples.rbegin(), samples.rend(), [] (float sample) { return sample != 0.0f; });
    return (int) (last.base() - samples.begin());
}

/** How far the output falls where it goes silent for good. */
float finalStep (Samples samples)
{
    const auto length = heardLength (samples);
    return length == 0 ? 0.0f : std::abs (samples[(size_t) length - 1]);
}

float loudest (Samples samples)
{
    auto peak = 0.0f;

    for (const auto sample : samples)
        peak = std::max (peak, std::abs (sample));

    return peak;
}

float largestStep (Samples samples)
{
    auto step = 0.0f;

    for (size_t i = 1; i < samples.size(); ++i)
        step = std::max (step, std::abs (samples[i] - samples[i - 1]));

    return step;
}
} // namespace

ZENTROVA_TEST_EACH_FORMAT (Sound);

TEST_P (Sound, StepsLandOnTheirExactSamples)
{
    Song song;
    song.addSample (clickFile (0.1f), "length='4'").addSample (clickFile (0.2f), "length='1'");

    for (const auto& [timing, times] : { std::pair<int, Ints> { 0, { 0, 6000, 7500, 13500 } },
                                         { 1, { 0, 4000, 5000, 9000, 10000, 14000 } },
                                         { 2, { 0, 9000, 11250 } } })
    {
        song.parameters["timing"] = timing;
        EXPECT_EQ (clickTimes (channelOf (render (song, 14500))), times) << timing;
    }

    // Free time counts from the step's own sample, is at least 5 ms, and hands back to the song's grid.
    song = {};
    song.addSample (clickFile (0.1f), "length='0' free_time='50'")
        .addSample (clickFile (0.2f), "length='0' free_time='1'");
    song.addSample (clickFile (0.3f), "length='2'");
    EXPECT_EQ (clickTimes (channelOf (render (song, 7000, { noteOn (33) }))), (Ints { 33, 2433, 2673, 4500, 6900 }));
}

TEST_P (Sound, TheListsDriftAgainstEachOtherByTheirOwnRules)
{
    Song song;
    song.sampleStartRule = "follow_rule='2' step_choice='2'";
    song.addSample (clickFile (0.2f), "length='1' follow_rule='2' step_choice='3'");
    song.addSample (clickFile (0.4f), "length='1' follow_rule='1'");
    song.addSample (clickFile (0.8f), "length='1' follow_rule='5' step_repeat='1'");
    song.amplitudes = { "", "pan='0.5'", "pan='0.75'", "follow_rule='4' random_choices='2'" };

    const auto output = render (song, 8 * 1500);
    EXPECT_EQ (clickLevels (channelOf (output, 1)), (Ints { 40, 20, 80, 80, 20, 80, 80, 20 }));
    EXPECT_EQ (clickLevels (channelOf (output, 0)), (Ints { 40, 10, 20, 80, 10, 20, 80, 10 }));
}

TEST_P (Sound, TheArpeggiatorPicksTheNotes)
{
    const auto notesPlayed = [sine = sineFile (480.0, 48000)] (int mode, int octaves, const Ints& held, size_t numSteps)
    {
        auto song = Song().addSample (sine, "length='1'");
        song.parameters = { { "arp_mode", mode }, { "arp_oct", octaves } };

        std::vector<Event> events;

        for (const auto note : held)
            events.push_back (noteOn (0, note));

        const auto output = render (song, (int) numSteps * 1500, events);
        Ints notes;

        for (int start = 0; start < output.getNumSamples(); start += 1500)
        {
            const auto hz = frequencyOf (channelOf (output, 0, start + 50, start + 1400)) * songRate;
            notes.push_back (juce::roundToInt (60.0 + 12.0 * std::log2 (hz / 480.0)));
        }

        return notes;
    };

    const struct
    {
        int mode, octaves;
        Ints held, notes;
    } cases[] {
        { 0, 2, { 64, 67, 60 }, { 67, 67 } },
        { 1, 1, { 64, 67, 60 }, { 60, 64, 67, 72, 76, 79, 60 } },
        { 2, 1, { 60, 64 }, { 60, 76, 72, 64, 60, 76 } },
        { 3, 0, { 60, 64, 67 }, { 60, 64, 67, 64, 60, 64 } },
        { 3, 1, { 60, 64 }, { 60, 64, 72, 76, 72, 64, 60, 64 } },
        { 3, 2, { 60 }, { 60, 72, 84, 72, 60, 72 } },
        { 4, 0, { 60, 64, 67 }, { 60, 64, 67, 67, 64, 60, 60, 64 } },
        { 4, 1, { 60 }, { 60, 72, 72, 60, 60, 72 } },
    };

    for (const auto& [mode, octaves, held, notes] : cases)
        EXPECT_EQ (notesPlayed (mode, octaves, held, notes.size()), notes) << mode << " " << octaves;

    const auto random = notesPlayed (5, 1, { 60, 67 }, 90);
    EXPECT_EQ (std::set<int> (random.begin(), random.end()), (std::set { 60, 67, 72, 79 }));
}

TEST_P (Sound, PitchIsTheSameAtAnySampleRate)
{
    // Note 67, a row at 57 and a tune of 8 add up to an octave.
    for (const auto& [fileRate, hostRate] :
         { std::pair (44100.0, 48000.0), { 48000.0, 44100.0 }, { 22050.0, 96000.0 } })
    {
        auto song = Song().addSample (sineFile (440.0, 30000, fileRate), "length='16' tune='8'");
        song.pitches = { "pitch='57'" };

        const auto output = render (song, 8000, { noteOn (0, 67) }, { hostRate, 512 });
        EXPECT_NEAR (frequencyOf (channelOf (output)) * hostRate, 880.0, 0.02) << fileRate << " " << hostRate;
    }
}

TEST_P (Sound, EchoesComeOnTime)
{
    auto song = Song().addSample (clickFile (0.8f), "length='64'");
    song.amplitudes = { "pan='-1'" };
    song.effects = { "delay_send='25'" };
    song.parameters = { { "delay_send", 25 }, { "delay_time", 100 }, { "delay_feedback", 0.5 } };

    const auto straight = render (song, 15000);
    EXPECT_EQ (clickTimes (channelOf (straight)), (Ints { 0, 4800, 9600, 14400 }));
    EXPECT_EQ (clickLevels (channelOf (straight)), (Ints { 80, 40, 20, 10 }));

    song.parameters["delay_pingpong"] = 1;
    const auto crossed = render (song, 15000);
    EXPECT_EQ (clickTimes (channelOf (crossed, 0)), (Ints { 0, 4800, 14400 }));
    EXPECT_EQ (clickTimes (channelOf (crossed, 1)), Ints { 9600 });

    // Synced, the knob's travel holds 95.25 divisions: a sixteenth, an eighth, a triplet and a dotted sixteenth.
    for (const auto& [time, samples] : { std::pair (1, 6000), { 150, 12000 }, { 3400, 4000 }, { 6770, 9000 } })
    {
        song.parameters = { { "delay_sync", 1 }, { "delay_time", time }, { "delay_feedback", 0 } };
        EXPECT_EQ (clickTimes (channelOf (render (song, 15000))), (Ints { 0, samples })) << time;
    }
}

TEST_P (Sound, ThePlatesGlobalSendHearsTheReverbButNotTheOtherWayRound)
{
    const auto renderSends = [click = clickFile (0.5f)] (const juce::String& stepSends, int reverbSend, int plateSend)
    {
        auto song = Song().addSample (click, "length='64'");
        song.effects = { stepSends };
        song.parameters = { { "reverb_send", reverbSend }, { "plate_send", plateSend } };
        return render (song, 9000);
    };

    const auto bothFromTheStep = renderSends ("reverb_send='50' plate_send='50'", 0, 0);

    EXPECT_GT (soundingLength (channelOf (renderSends ({}, 50, 0))), 8900);
    EXPECT_GT (soundingLength (channelOf (renderSends ({}, 0, 50))), 8900);
    EXPECT_LT (largestDifference (renderSends ("plate_send='50'", 50, 0), bothFromTheStep), 1e-6f);
    EXPECT_GT (largestDifference (renderSends ("reverb_send='50'", 0, 50), bothFromTheStep), 1e-3f);
}

TEST_P (Sound, TheBlockSizeMakesNoDifference)
{
    Song song;
    const auto noise = noiseFile (9000);

    for (int mode = 0; mode < 12; ++mode)
        song.addSample (noise, "free_time='23' loop_length='300' loop_fade='0.2'" + attribute ("length", mode % 2)
                                   + attribute ("play_mode", mode));

    song.amplitudes = { "amp_attack='0.3' pan='0.3'", "fixed_length='0' amp_release='0.05' amp_sustain='0.6'" };
    song.pitches = { "pitch='63' pitch_env_amount='0.2' pitch_attack='0.4'", "pitch='55'", "" };
    song.effects = { "delay_send='40' reverb_send='30' plate_send='30'" };
    song.routes = { "type='1' lfo_num='5' dest_id='3' depth='0.5'" };
    song.parameters = { { "delay_time", 30 }, { "filter_type", 4 }, { "filter_cutoff", 110 }, { "plate_send", 20 } };

    // The voice filter's envelopes, first under sums that stand still and then under routes that move every sample.
    auto filtered = song;
    filtered.filters = { "filter_type='1' filter_cutoff='50' filter_res='0.8' filter_attack='0.3' filter_decay='0.2' "
                         "filter_sustain='0.4' filter_env_amount='0.7'",
                         "filter_type='2' filter_cutoff='90' filter_res='0.3' filter_release='0.05' "
                         "filter_env_amount='-0.4' fixed_length='0'" };
    filtered.routes.push_back ("type='1' lfo_num='1' dest_id='1' depth='0.3'");
    auto routed = filtered;
    routed.routes.push_back ("type='1' lfo_num='2' dest_id='5' depth='0.4'");
    routed.routes.push_back ("type='1' lfo_num='3' dest_id='7' depth='0.2'");

    const std::vector events { noteOn (1017), noteOn (7001, 67), noteOff (12345, 67), noteOff (17000) };

    for (const auto& [name, each] : { std::pair ("plain", song), { "filtered", filtered }, { "routed", routed } })
    {
        const auto reference = render (each, 20000, events, { songRate, 1000 });
        EXPECT_GT (peakOf (reference), 0.1f);

        for (const auto blockSize : { 1, 64 })
            EXPECT_EQ (largestDifference (render (each, 20000, events, { songRate, blockSize }), reference), 0.0f)
                << blockSize << ", " << name;
    }
}

TEST_P (Sound, AnInsertsTailRingsOutTheSameAtAnyBlockSizeAndEndsWithoutAStep)
{
    // Four sixteenths of a tone that lasts half of one, and what their echoes or their room leave behind.
    const auto tone = sineFile (440.0, 3000);
    const std::vector events { noteOn(), noteOff (20000) };

    for (const auto* insert : { "insert_type='4' insert_delay_time='120' insert_delay_feedback='0.7'",
                                "insert_type='3' insert_reverb_size='0.6' insert_reverb_mix='0.8'" })
    {
        auto song = Song().addSample (tone, juce::String ("length='4' ") + insert);
        song.addSample (tone, juce::String ("length='4' tune='7' ") + insert);

        const auto reference = render (song, 4 * 48000, events, { songRate, 512 });
        const auto heard = soundingLength (channelOf (reference));

        EXPECT_GT (heard, 18000 + 3000 + 24000) << insert;
        EXPECT_LT (heard, 4 * 48000) << insert;
        EXPECT_LT (finalStep (channelOf (reference)), 1e-4f) << insert;
        EXPECT_LT (finalStep (channelOf (reference, 1)), 1e-4f) << insert;

        for (const auto blockSize : { 1, 37, 64, 1000 })
            EXPECT_EQ (largestDifference (render (song, 4 * 48000, events, { songRate, blockSize }), reference), 0.0f)
                << insert << " " << blockSize;
    }
}

TEST_P (Sound, AReleaseDuringTheAttackFallsToNothingOverItsLength)
{
    // 0.1 s of attack, 4800 samples, reach half of the level 0.5 at the note-off; the 0.2 s of release take that
    // to nothing over 9600 samples.
    auto song = Song().addSample (writeWav ("level.wav", 48000, 0.5f, songRate), "length='64'");
    song.amplitudes = { "fixed_length='0' amp_attack='0.1' amp_sustain='0.2' amp_release='0.2'" };
    song.parameters["auto_machine"] = 0;

    const auto output = render (song, 14400, { noteOn(), noteOff (2400) });
    const auto left = channelOf (output);

    EXPECT_NEAR (left[2400], 0.25f, 1e-3f);
    EXPECT_NEAR (left[7200], 0.125f, 1e-3f);
    EXPECT_NEAR (left[11950], 0.25f * 50.0f / 9600.0f, 1e-4f);
    EXPECT_NEAR (soundingLength (left), 12000, 2);
    EXPECT_LT (largestStep (left), 0.5f / 4800.0f * 1.01f);
}

TEST_P (Sound, StretchedNotesAreSmoothWhereTheirWindowLeavesTheMarkedPart)
{
    // 396 whole cycles, so that the marked part loops without a seam, and a sine's largest step from one sample to
    // the next is 2 sin (pi f / rate) times its peak.
    const auto sine = sineFile (440.0, 43200);
    const auto ownStep = [] (Samples samples)
    { return loudest (samples) * 2.0f * (float) std::sin (juce::MathConstants<double>::pi * 440.0 / songRate); };

    for (int mode = 6; mode < 12; ++mode)
    {
        auto song = Song().addSample (sine, "length='0' free_time='2500' speed='0.7' stretch_div='20' "
                                            "loop_length='3000' loop_fade='0.4'"
                                                + attribute ("play_mode", mode));
        song.amplitudes = { "fixed_length='0' amp_sustain='1'" };
        song.parameters["auto_machine"] = 0;

        // The window crosses the marked part in some 62600 samples; the looping modes go on past that.
        const auto output = render (song, 110000);
        const auto left = channelOf (output);
        EXPECT_LT (largestStep (left), 2.5f * ownStep (left)) << mode;

        // A one-shot's window leaves the range at its 29th move, 2159 samples apart, and the note then fades out
        // over 4 ms.
        if (mode < 8)
        {
            EXPECT_NEAR (soundingLength (left), 29 * 2159 + 192, 10) << mode;
            EXPECT_LT (finalStep (left), 0.1f * ownStep (left)) << mode;
        }
    }
}

TEST_P (Sound, EveryFrameOfASampleIsHeard)
{
    // Frame f holds (f + 1) / 100, so that none of them is silent.
    const auto ramp = writeWav ("hundred.wav", 100, [] (int frame) { return (float) (frame + 1) / 100.0f; }, songRate);

    const struct
    {
        int mode, soundingLength;
        std::map<int, float> valueAtSample; // in hundredths
    } cases[] {
        { 0, 100, { { 0, 1 }, { 99, 100 } } },
        { 1, 100, { { 0, 100 }, { 99, 1 } } },
        { 2, 1000, { { 99, 100 }, { 100, 1 }, { 250, 51 }, { 999, 100 } } },
    };

    for (const auto& [mode, length, valueAtSample] : cases)
    {
        auto song = Song().addSample (ramp, "length='16'" + attribute ("play_mode", mode));
        song.amplitudes = { "fixed_length='0'" };
        song.parameters["auto_machine"] = 0;

        const auto output = render (song, 1000);
        EXPECT_EQ (soundingLength (channelOf (output)), length) << mode;

        for (const auto& [sample, value] : valueAtSample)
            EXPECT_FLOAT_EQ (output.getSample (0, sample) * 100.0f, value) << mode << " at " << sample;
    }
}

TEST_P (Sound, AllSoundOffSilencesAtOnceWhereAllNotesOffReleases)
{
    // A second of release, an insert that echoes for long after, and a global delay of 200 ms.
    auto song = Song().addSample (sineFile (440.0, 48000), "length='64' insert_type='4' insert_delay_time='100' "
                                                           "insert_delay_feedback='0.7'");
    song.amplitudes = { "fixed_length='0' amp_release='1'" };
    song.effects = { "delay_send='50'" };
    song.parameters = { { "auto_machine", 0 }, { "delay_time", 200 } };

    for (const auto controller : { 120, 123 })
    {
        const auto output =
            render (song, 14400, { noteOn(), { juce::MidiMessage::controllerEvent (1, controller, 0), 4800 } });

        // From 10 ms to 100 ms after the controller, and then where the delay gives back what it heard before it.
        const auto afterwards = loudest (channelOf (output, 0, 4800 + 480, 9600));

        if (controller == 120)
        {
            EXPECT_LT (afterwards, 0.001f);
            EXPECT_GT (loudest (channelOf (output, 0, 9600, 14400)), 0.05f);
        }
        else
        {
            EXPECT_GT (afterwards, 0.2f);
        }
    }
}

TEST_P (Sound, AReverbInsertEndsOnceItHasRungOutToItsResidue)
{
    // A tenth of a second of tone into a room of the default size, which falls by some 50 dB a second until it
    // wavers around -118 dBFS.
    auto song = Song().addSample (sineFile (440.0, 4800), "length='4' play_mode='0' insert_type='3'");
    song.parameters["auto_machine"] = 0;

    const auto output = render (song, (int) (3.2 * songRate), { noteOn(), noteOff (100) });
    const auto heard = heardLength (channelOf (output));

    EXPECT_GT (heard, (int) (1.5 * songRate));
    EXPECT_LT (heard, (int) (2.7 * songRate));

    // It had settled under -100 dBFS, where what goes unheard wavers on.
    EXPECT_LT (loudest (channelOf (output, 0, heard - (int) (0.05 * songRate), heard)), 1.0e-5f);
}
