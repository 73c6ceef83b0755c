/*
 * Measures what voices put out: the file frames they read, their pitch and gain, their filters and
 * inserts, and how long an insert rings on after its note. The checks turn sound into numbers by
 * choosing the test file. A ramp tells which frame is being read, a sine gives gain or frequency,
 * and a click gives the times and levels of echoes. Helpers build a one-note song and measure it,
 * while InsertTail is also driven directly, in short runs at a low rate, to pin down the frame
 * where a tail ends.
 */
#include "engine/inserts/InsertTail.h"
#include "support/AudioFiles.h"
#include "support/Rig.h"

#include <gtest/gtest.h>

using namespace zv;
using namespace zv::test;

namespace
{
// A ramp sample times this count is the frame it came from. As a power of two it divides frame
// numbers without rounding, so they can also be compared exactly.
constexpr int rampFrames = 16384;
constexpr double silence = 0.0;

/** One note of two seconds at full level. */
Song oneNote (const juce::String& path, const juce::String& attributes = {})
{
    auto song = Song().addSample (path, "length='64' " + attributes);
    song.amplitudes = { "fixed_length='0'" };
    return song;
}

/** The gain of a song's signal path for a sine wave, once it has settled. */
double
gainAt (double hz, const juce::String& sampleAttributes, const std::function<void (Song&)>& setUp = [] (Song&) {})
{
    auto song = oneNote (sineFile (hz, 12000), "gain='-20' " + sampleAttributes);
    setUp (song);
    // The file's amplitude of 0.25 times 0.1 for -20 dB is 0.025, so what is returned is the gain
    // of the rest of the path. The first 4800 samples are left for settling.
    return amplitudeAt (channelOf (play (song, 9600), 0, 4800), hz / songRate) / 0.025;
}

/** What is heard of a tail at 1000 Hz, fed in runs of 37 frames that need not end where it does, and cut short
    before the frame at cutAt. */
std::vector<float> tailOf (const std::function<float (int)>& input, int cutAt = -1, float residueLevel = 0.0f)
{
    InsertTail tail;
    tail.prepare (1000.0, 0.15);
    std::vector<float> heard;

    for (int start = 0; ! tail.isOver() && start < 10000;)
    {
        // A run is shortened when the cut would fall inside it, so that the cut lands between two
        // runs. For 1000, 27 full runs reach frame 999 and the next has a single frame.
        const auto length = cutAt > start && cutAt < start + 37 ? cutAt - start : 37;
        std::vector<Frame> run;

        // The right channel mirrors the left, so the check below shows that both are scaled alike
        // and that everything behind the heard frames is zero.
        for (int i = start; i < start + length; ++i)
            run.push_back ({ input (i), -input (i) });

        const auto numHeard = tail.shape (run, residueLevel);

        for (size_t i = 0; i < run.size(); ++i)
            EXPECT_EQ (run[i].left, i < numHeard ? -run[i].right : 0.0f);

        for (size_t i = 0; i < numHeard; ++i)
            heard.push_back (run[i].left);

        if ((start += length) == cutAt)
        {
            EXPECT_TRUE (tail.cutShort());
            EXPECT_FALSE (tail.cutShort());
        }
    }

    EXPECT_TRUE (tail.isOver());
    return heard;
}

/** Which of 60 Hz, 660 Hz and 9 kHz a filter at 665 Hz passes best: 0, 1 or 2. */
int bestBand (const std::function<double (double hz)>& gain)
{
    const std::array gains { gain (60.0), gain (660.0), gain (9000.0) };
    // The worst band must stay below a fifth of the best, so a filter that hardly tells the bands
    // apart fails.
    EXPECT_LT (std::ranges::min (gains), 0.2 * std::ranges::max (gains));
    return (int) (std::ranges::max_element (gains) - gains.begin());
}
} // namespace

TEST (PlayModes, ReadTheFramesThatTheirNamesSay)
{
    const struct
    {
        const char* attributes;
        // Output sample to the file frame it should read. In the loop with a fade, sample 250 is
        // halfway through the 0.5 * 200 samples of fading and mixes frames 1250 and 1050 into
        // 1150; at 300 the fade is over and frame 1100 stands alone.
        std::map<int, double> frameAtSample;
        // Modes 4, 5, 10 and 11 take their first frame from where the song stands: 500 samples in,
        // they begin at frame 1501 instead of 1000.
        int songPosition = 0;
    } cases[] {
        { "play_mode='0'", { { 0, 1000 }, { 1999, 2999 }, { 2000, silence } } },
        { "play_mode='1'", { { 0, 2999 }, { 1999, 1000 }, { 2000, silence } } },
        { "play_mode='2'", { { 1999, 2999 }, { 2000, 1000 }, { 4010, 1010 } } },
        { "play_mode='3'", { { 1999, 2999 }, { 2000, 2998 }, { 3998, 1000 }, { 4009, 1009 } } },
        { "play_mode='4'", { { 0, 1501 }, { 100, 1601 } }, 3 * 1998 + 500 },
        { "play_mode='4'", { { 0, 2499 } }, -500 },
        { "play_mode='4' bpm_enable='1' bpm='2880'", { { 0, 2250 } }, 84000 }, // 3.5 beats into a range of two
        { "play_mode='5'", { { 0, 1501 }, { 1498, 2999 }, { 1598, 2899 } }, 500 },
        { "play_mode='99'", { { 0, 1000 }, { 2000, silence } } },
        { "play_mode='0' loop_enable='1'", { { 199, 1199 }, { 200, 1000 }, { 4050, 1050 } } },
        { "play_mode='1' loop_enable='1'", { { 0, 2999 }, { 200, 2799 }, { 201, 2998 }, { 4050, 2949 } } },
        { "play_mode='3' loop_enable='1'", { { 200, 1200 }, { 250, 1150 }, { 451, 1049 } } },
        { "play_mode='2' loop_enable='1' loop_fade='0.5'", { { 200, 1200 }, { 250, 1150 }, { 300, 1100 } } },

        // Four segments of 499 samples; at half speed the window of 200 frames moves by 249 each time, but no further
        // than where it ends on the last frame, 2800. A one-shot that has run out fades over 192 samples.
        { "play_mode='6'",
          { { 0, 1000 }, { 210, 1010 }, { 498, 1249 }, { 3991, 2800 }, { 4490, 2899 }, { 4682, silence } } },
        { "play_mode='7'",
          { { 0, 2999 }, { 498, 2749 }, { 3492, 1249 }, { 3742, 1199 }, { 3991, 1150 }, { 4183, silence } } },
        { "play_mode='8'", { { 3991, 2800 }, { 4490, 1242 } } },
        { "play_mode='9'", { { 3991, 2800 }, { 4490, 2800 }, { 4989, 2550 } } },
        { "play_mode='10'", { { 0, 1501 }, { 498, 1750 }, { 3492, 1245 } }, 500 },
        { "play_mode='11'", { { 0, 1501 }, { 3492, 2800 }, { 3991, 2550 } }, 500 },
    };

    const auto ramp = rampFile (rampFrames);
    const juce::String common = " sample_start='1000' sample_end='3000' loop_length='200' speed='0.5' stretch_div='4'";

    for (const auto& [attributes, frameAtSample, songPosition] : cases)
    {
        Rig rig (oneNote (ramp, attributes + common));
        rig.position = songPosition;
        const auto output = rig.render (5000, { noteOn() });

        for (const auto& [sample, frame] : frameAtSample)
            EXPECT_NEAR (output.getSample (1, sample) * rampFrames, frame, 0.01) << attributes << " at " << sample;
    }
}

TEST (PlayModes, StretchingPartsPitchFromLength)
{
    const auto sine = sineFile (480.0, 20001);

    for (const auto mode : { 6, 7 })
        for (const auto& [speed, semitones, hz] :
             { std::tuple (0.5, 0, 480.0), { 2.0, 0, 480.0 }, { 1.0, -12, 240.0 } })
        {
            // The formula below gives 41192 samples at half speed, 11192 at double and 21192 at
            // normal speed, so 48000 hold them all. A tune of -12 halves the pitch and leaves the
            // length alone.
            const auto output =
                play (oneNote (sine, "loop_length='1000' stretch_div='20'" + attribute ("speed", speed)
                                         + attribute ("play_mode", mode) + attribute ("tune", semitones)),
                      48000);

            // Segments of 1000 samples: the window reaches the far end after 20000 / speed samples, plays one more
            // segment there and fades out over 192 samples.
            EXPECT_NEAR (soundingLength (channelOf (output)), 20000 / speed + 1000 + 192, 5) << mode << " " << speed;
            EXPECT_NEAR (frequencyOf (channelOf (output, 0, 0, 8000)) * songRate, hz, 8.0) << mode << " " << speed;
        }
}

TEST (Voice, ItsRateIsWithinATenMillionthOfTheFormula)
{
    auto song = oneNote (rampFile (400000), "tune='0.37'");
    song.pitches = { "pitch='55' pitch_env_amount='0.5' fixed_length='0' pitch_attack='0.5'" };
    Rig rig (song);
    rig.render (24000, { noteOn (0, 64) });

    // Adding up the rate at each sample gives the distance travelled. In semitones, the terms are
    // pitch 55 against 60, the tune, note 64 against 60, and an envelope that climbs to 18 during
    // its attack of 24000 samples. The sum is about 40700 frames, so the file of 400000 does not
    // run out, and the tolerance is about 0.004 frames.
    auto expected = 0.0;

    for (int i = 0; i < 24000; ++i)
        expected += std::pow (2.0, (-5.0 + 0.37 + 4.0 + 18.0 * i / 24000.0) / 12.0);

    const auto positions = rig.player.getVoicePositions();
    ASSERT_EQ (positions.size(), 1u);
    EXPECT_NEAR (positions[0].positionFrames / expected, 1.0, 1e-7);
    EXPECT_EQ (positions[0].rowId, 1);
    EXPECT_EQ (positions[0].sampleKey, rig.controller.getSampleListState().getSampleId (0));
}

TEST (Voice, GainsMultiplyAndPanOnlyTurnsTheOtherSideDown)
{
    auto song = oneNote (writeWav ("level.wav", 1000, 0.5f), "gain='-6.0206'");
    song.amplitudes = { "gain='-20' pan='0.5'" };
    song.parameters["gain"] = 6.0;
    const auto output = play (song, 10);

    // 0.5 in the file, times 0.5 for -6.0206 dB, 0.1 for -20 dB and 1.9953 for the global 6 dB, is
    // 0.04988. The pan of 0.5 halves the left side and leaves the right as it is.
    EXPECT_NEAR (output.getSample (0, 5), 0.024941f, 1e-5f);
    EXPECT_NEAR (output.getSample (1, 5), 0.049882f, 1e-5f);
}

TEST (Voice, ThirtyOneOfEachKindSoundAtMost)
{
    Song song;
    const auto noise = noiseFile (5000);
    song.addSample (noise, "free_time='1' play_mode='2'").addSample (noise, "free_time='1' play_mode='8'");
    // A release of one second outlasts the 19200 samples rendered, so voices do not make room by
    // ending. The looping row and the stretching row are separate kinds, giving 31 + 31.
    song.amplitudes = { "fixed_length='0' amp_release='1'" };

    Rig rig (song);
    rig.render (240 * 80, { noteOn() });
    EXPECT_EQ (rig.player.getVoicePositions().size(), 62u);
}

TEST (Voice, ARowWithoutASampleIsSilentEvenOnAVoiceThatWasCutOff)
{
    auto song = oneNote (noiseFile (48000));
    song.addSample ("/no/such/file.wav");
    Rig rig (song);

    EXPECT_GT (peakOf (rig.render (100, { noteOn() })), 0.1f);
    rig.player.prepareToPlay (songRate, 500);
    // This note moves on to the row whose file does not exist. Preparing has cut the first voice
    // off in mid-sound, and none of its noise may come back.
    EXPECT_EQ (peakOf (rig.render (1000, { noteOn() })), 0.0f);
}

TEST (Filters, PassTheBandsThatTheirTypesName)
{
    // Band 0 is 60 Hz, 1 is 660 Hz and 2 is 9 kHz, so type 1 of the voice filter is a low-pass, 2
    // a band-pass and 3 a high-pass.
    for (const auto& [type, band] : { std::pair (1, 0), { 2, 1 }, { 3, 2 } })
    {
        const auto setUp = [type = type] (Song& song) { song.filters = { attribute ("filter_type", type) }; };
        EXPECT_EQ (bestBand ([&] (double hz) { return gainAt (hz, {}, setUp); }), band) << "voice " << type;
    }

    // The global filter lists band-pass before high-pass, and the insert the other way round.
    for (const auto& [type, global, insert] :
         { std::tuple (1, 0, 0), { 2, 1, 2 }, { 3, 2, 1 }, { 4, 0, 0 }, { 5, 1, 2 }, { 6, 2, 1 } })
    {
        const auto setUp = [type = type] (Song& song) { song.parameters["filter_type"] = type; };
        const auto attributes = "insert_type='1'" + attribute ("insert_filter_type", type);

        EXPECT_EQ (bestBand ([&] (double hz) { return gainAt (hz, {}, setUp); }), global) << "global " << type;
        EXPECT_EQ (bestBand ([&] (double hz) { return gainAt (hz, attributes); }), insert) << "insert " << type;
    }

    EXPECT_NEAR (gainAt (9000.0, "insert_type='1' insert_filter_type='0'"), 1.0, 1e-3);
}

TEST (Filters, OffsetAndEnvelopeMoveTheVoiceCutoffAndTheSourceMovesTheGlobalOne)
{
    // Without resonance the low-pass halves a sine at its cutoff; 105 on the cutoff scale is 3828 Hz.
    const auto offset = [] (Song& song)
    {
        song.filters = { "filter_type='1'" };
        song.parameters = { { "filter_offset", 0.75 }, { "filter_range", 0 } };
    };

    const auto envelope = [] (Song& song)
    { song.filters = { "filter_type='1' filter_env_amount='0.5' filter_sustain='0.5' fixed_length='0'" }; };

    EXPECT_NEAR (gainAt (3830.0, {}, offset), 0.5, 0.005);
    EXPECT_NEAR (gainAt (3830.0, {}, envelope), 0.5, 0.005);

    const auto global = [] (double cutoff, int source)
    {
        return gainAt (3830.0, {},
                       [=] (Song& song)
                       {
                           song.pitches = { "pitch_sustain='0.5'" };
                           song.filters = { "filter_sustain='0.25'" };
                           song.parameters = { { "filter_type", 1 },
                                               { "filter_cutoff", cutoff },
                                               { "filter_env_source", source },
                                               { "filter_env_amount", 0.5 } };
                       });
    };

    // Each pair meets at cutoff 105. The envelope adds 140 times the amount of 0.5 times the level
    // of its source: 70 for source 1 at full level, 35 for the pitch sustain of 0.5 and 17.5 for
    // the filter sustain of 0.25.
    EXPECT_NEAR (global (35.0, 1), global (105.0, 0), 1e-3);
    EXPECT_NEAR (global (70.0, 2), global (105.0, 0), 1e-3);
    EXPECT_NEAR (global (87.5, 3), global (105.0, 0), 1e-3);
}

TEST (Inserts, ThePhaserCutsANotchIntoTwiceTheDrySignal)
{
    // Both frequencies at 665 Hz make w = 665 / 24000, and two stages turn the phase round at atan (w) / pi of the
    // rate.
    const juce::String phaser = "insert_type='2' insert_phaser_poles='2' insert_phaser_fback='0' "
                                "insert_phaser_freq_min='70' insert_phaser_freq_max='70'";

    // The output is twice the dry signal plus the phased one. Near 420 Hz that one is turned
    // round, giving 2 - 1 = 1; far above it is back in phase, giving 2 + 1 = 3; at depth 0 the dry
    // 2 remains.
    EXPECT_NEAR (gainAt (420.0, phaser), 1.0, 0.01);
    EXPECT_NEAR (gainAt (15000.0, phaser), 3.0, 0.01);
    EXPECT_NEAR (gainAt (420.0, phaser + " insert_phaser_depth='0'"), 2.0, 1e-3);
}

TEST (Inserts, TheDelayEchoesTheCrusherHoldsAndTheReverbRings)
{
    const auto withInsert = [] (const juce::String& path, const juce::String& attributes)
    { return play (oneNote (path, "play_mode='0' " + attributes), 7300); };

    const auto click = writeWav ("click.wav", 9000, [] (int frame) { return frame == 0 ? 0.4f : 0.0f; }, songRate);

    const auto echoes = withInsert (click, "insert_type='4' insert_delay_feedback='0.5'");
    EXPECT_EQ (clickTimes (channelOf (echoes)), (std::vector { 0, 2400, 4800, 7200 }));
    EXPECT_EQ (clickLevels (channelOf (echoes)), (std::vector { 40, 20, 10, 5 }));
    // A time of 999 still echoes at 7200, so the delay stops at 0.15 s, and a time of 0 leaves the
    // click alone.
    EXPECT_EQ (clickTimes (channelOf (withInsert (click, "insert_type='4' insert_delay_time='999'"))),
               (std::vector { 0, 7200 }));
    EXPECT_EQ (clickTimes (channelOf (withInsert (click, "insert_type='4' insert_delay_time='0'"))), std::vector { 0 });

    // 70 on the scale is 665.14 Hz: a new value every 72.17 samples.
    const auto crushed = withInsert (rampFile (rampFrames), "insert_type='5' insert_bitcrush_rate='70'");
    // Frame 0 is held up to here. Frame 72 is then held until the next value at 144, these being
    // the whole parts of 72.17 and 144.34.
    EXPECT_EQ (crushed.getSample (0, 71), 0.0f);
    EXPECT_EQ (crushed.getSample (0, 143) * rampFrames, 72.0f);
    EXPECT_EQ (crushed.getSample (0, 144) * rampFrames, 144.0f);

    EXPECT_GT (soundingLength (channelOf (withInsert (click, "insert_type='3'"))), 7200);
    EXPECT_LT (soundingLength (channelOf (withInsert (click, "insert_type='3' insert_reverb_mix='0'"))), 2);
}

TEST (InsertTail, EndsOnceQuietForLongerThanAnInsertRemembersOrAtItsResidueOrFadesOutAtItsBound)
{
    // At 1000 Hz: 151 quiet samples end it, a cut fades over 10 and the bound fades over the last 250 of 3000. A
    // residue is watched in windows of 50 samples, and has stopped falling when the last of five is more than half
    // the first.
    const auto level = [] (float value) { return [value] (int) { return value; }; };
    const auto clicksAt = [] (std::set<int> times)
    { return [times] (int i) { return times.contains (i) ? 0.5f : 0.0f; }; };
    const auto wavering = [] (int i) { return i < 100 ? 0.5f : (i % 2 == 0 ? 4.0e-6f : 3.0e-6f); };
    // Falls by a fifth every 50 samples, so the last of five windows has 0.8^4 = 0.41 of the first
    // and still counts as falling. The wavering input stays level and ends after its five windows,
    // at 100 + 250 = 350.
    const auto falling = [] (int i) { return i < 100 ? 0.5f : 1.0e-6f * std::pow (0.8f, (float) ((i - 100) / 50)); };

    const struct
    {
        const char* name;
        std::function<float (int)> input;
        int cutAt;
        // The clicks at 0, 140 and 280 leave gaps of 139 quiet samples, fewer than 151, so that
        // tail lasts until 281 + 151 = 432.
        size_t numHeard;
        // Sample 2750 is the first of the 250 that fade and has 249/250 of 0.5, or 0.498; the
        // first sample after a cut has 9/10, or 0.45. The last step of a fade is 0 and not counted
        // as heard, hence 2999 and 1009. A cut during the long fade starts from the 0.4 reached
        // there, so its first sample is 0.36.
        std::map<size_t, float> heardAt;
        float residueLevel = 0.0f;
    } cases[] {
        { "dies away", [] (int i) { return i < 100 ? 0.5f : 0.0f; }, -1, 251, { { 99, 0.5f }, { 250, 0.0f } } },
        { "quiet for less than the memory", clicksAt ({ 0, 140, 280 }), -1, 432, { { 280, 0.5f } } },
        { "never quiet",
          level (0.5f),
          -1,
          2999,
          { { 2749, 0.5f }, { 2750, 0.498f }, { 2874, 0.25f }, { 2998, 0.002f } } },
        { "cut short", level (0.5f), 1000, 1009, { { 999, 0.5f }, { 1000, 0.45f }, { 1004, 0.25f }, { 1008, 0.05f } } },
        { "cut while fading", level (0.5f), 2800, 2809, { { 2799, 0.4f }, { 2800, 0.36f }, { 2808, 0.04f } } },
        { "wavers under its residue", wavering, -1, 350, { { 348, 4.0e-6f } }, 1.0e-5f },
        { "still falling under its residue", falling, -1, 700, { { 650, 1.0e-6f * std::pow (0.8f, 11.0f) } }, 1.0e-5f },
        { "wavers under a residue that could be heard", level (5.0e-5f), -1, 2999, {}, 1.0e-3f },
    };

    for (const auto& [name, input, cutAt, numHeard, heardAt, residueLevel] : cases)
    {
        const auto heard = tailOf (input, cutAt, residueLevel);
        // Ends the test on a wrong length, because the loop below indexes into heard.
        ASSERT_EQ (heard.size(), numHeard) << name;

        for (const auto& [sample, value] : heardAt)
            EXPECT_NEAR (heard[sample], value, 1e-5f) << name << " at " << sample;
    }
}

TEST (Inserts, EchoesRingOnAfterTheirNoteUntilTheyHaveDiedAway)
{
    const auto click = writeWav ("click.wav", 9000, [] (int frame) { return frame == 0 ? 0.4f : 0.0f; }, songRate);
    auto song = Song().addSample (click, "length='1' play_mode='0' insert_type='4' insert_delay_feedback='0.5'");
    song.parameters["auto_machine"] = 0;

    // The note lasts 1500 samples. The 21st echo, 0.2 / 2^20, is the last above the level of silence; 7201 quiet
    // samples later, at sample 57601, nothing is left.
    Rig rig (song);
    // The 21st echo falls at 21 * 2400 = 50400, and 7201 more make 57601. The voice is therefore
    // still in use after these 57500 samples and free 1000 later.
    const auto echoes = rig.render (57500, { noteOn() });
    EXPECT_EQ (clickLevels (channelOf (echoes, 0, 0, 7201)), (std::vector { 40, 20, 10, 5 }));
    EXPECT_TRUE (rig.player.hasActiveVoices());
    rig.render (1000);
    EXPECT_FALSE (rig.player.hasActiveVoices());

    // Echoes that never die away ring for three seconds after their note, the last quarter of a second fading out.
    song.samples[0] = song.samples[0].replace ("'0.5'", "'1'");
    const auto endless = play (song, 150000);
    // The tail may last until 1500 + 144000 = 145500 and fades from 133500 on. The echo at 132000
    // is still whole, and the one at 144000 has 1500 of the 12000 fading samples left, an eighth.
    // The next would come at 146400, too late, so the sound ends after 144001 samples.
    EXPECT_NEAR (endless.getSample (0, 132000), 0.2f, 1e-6f);
    EXPECT_NEAR (endless.getSample (0, 144000), 0.2f * 1500.0f / 12000.0f, 1e-4f);
    EXPECT_EQ (soundingLength (channelOf (endless)), 144001);
}

TEST (Voice, TailsMakeRoomForTheNextNotes)
{
    // A step every 5 ms, each with echoes that would ring for three seconds.
    auto song = Song().addSample (noiseFile (5000),
                                  "length='0' free_time='5' play_mode='2' insert_type='4' insert_delay_feedback='1'");
    Rig rig (song);
    rig.blockSize = 240;
    rig.render (240, { noteOn() });

    // Each render is one step. All 100 last half a second, so no tail ends by itself and far more
    // than 31 would pile up. The one position expected belongs to the current note; tails are not
    // among them.
    for (int step = 1; step < 100; ++step)
    {
        rig.render (240);
        ASSERT_EQ (rig.player.getVoicePositions().size(), 1u) << step;
    }
}

TEST (Inserts, SoundTheSameOnAVoiceThatHasUsedThemBefore)
{
    const auto noise = noiseFile (2900);

    for (int type = 1; type <= 5; ++type)
    {
        const auto insert = "length='2' insert_filter_type='4' insert_delay_time='20' insert_bitcrush_rate='70'"
                            + attribute ("insert_type", type);
        auto song = Song().addSample (noise, insert);
        // This row runs the same insert with reverb size, mix and filter resonance at 1, so that
        // the insert has worked with other settings between the two renders compared.
        song.addSample (noise, insert + " insert_reverb_size='1' insert_reverb_mix='1' insert_filter_res='1'");

        Rig rig (song);
        const auto playNext = [&]
        {
            const auto heard = rig.render (4000, { noteOn(), noteOff (2500) });
            rig.render ((int) (InsertTail::ringSeconds * songRate)); // until the tail is over and the voice is free
            return heard;
        };
        const auto first = playNext();
        playNext();

        // The match has to be exact: any filter memory, echo or held value left over in the insert
        // would change the sound.
        EXPECT_EQ (largestDifference (first, playNext()), 0.0f) << type;
    }
}
