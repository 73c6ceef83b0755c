/*
 * Renders short songs whose routes lead from macros, LFOs and controllers to destinations, and
 * reads the effect back from the audio as pan, pitch, click level or sample frame. Most songs go
 * through a Rig, which plays them in blocks; the last two tests drive a Modulator directly, sample
 * by sample, to compare its sums exactly. Edits made while a Rig exists reach its player once
 * deliverMessages has run, so the tests call it between an edit and the next render.
 */
#include "support/AudioFiles.h"
#include "support/Messages.h"
#include "support/Rig.h"

#include "engine/Modulator.h"
#include "engine/Pattern.h"
#include "engine/Steps.h"

#include <gtest/gtest.h>

#include <set>

using namespace zv;
using namespace zv::test;

namespace
{
const juce::String fromMacro1 = "type='2' macro_num='1'";

/** A song in which the quantity of any slot is heard. */
Song songThatShows (Slot slot, const juce::String& noise)
{
    // Each of these slots belongs to one type of insert, so the sample is given that type; for
    // other slots the type is 0.
    const std::map<Slot, int> inserts { { Slot::insertFilterFreq, 1 },
                                        { Slot::insertPhaserPosition, 2 },
                                        { Slot::insertReverbSize, 3 },
                                        { Slot::insertDelayTime, 4 },
                                        { Slot::insertCrusherRate, 5 } };

    const auto envelope = [] (const juce::String& prefix)
    {
        return attribute (prefix + "_attack", 0.1) + attribute (prefix + "_hold", 0.1)
               + attribute (prefix + "_decay", 0.1) + attribute (prefix + "_sustain", 0.5)
               + attribute (prefix + "_release", 0.1);
    };

    Song song;
    song.addSample (noise, "free_time='100' play_mode='8' loop_length='300' loop_fade='0.2' stretch_div='20' "
                           "insert_filter_type='1' insert_delay_time='10' insert_bitcrush_rate='100'"
                               + attribute ("insert_type", inserts.contains (slot) ? inserts.at (slot) : 0));

    song.amplitudes = { envelope ("amp") };
    song.pitches = { envelope ("pitch") + " pitch_env_amount='0.2'" };
    song.filters = { envelope ("filter") + " filter_type='1' filter_env_amount='0.2' filter_cutoff='90'" };
    song.effects = { "delay_send='30' reverb_send='30' plate_send='30'" };
    song.parameters = { { "macro_1", slot == Slot::reverbFreeze ? 0.5 : 0.25 },
                        { "delay_time", 20 },
                        { "filter_type", 1 },
                        { "filter_cutoff", 100 },
                        { "filter_env_source", 1 } };

    // A destination that changes an LFO is heard only through what the LFO moves, so each of the
    // five gets a route to the pan.
    for (int lfo = 1; lfo <= 5; ++lfo)
    {
        song.parameters["lfo" + juce::String (lfo) + "_amount"] = 50;
        song.parameters["lfo" + juce::String (lfo) + "_speed"] = 5;
        song.routes.push_back ("type='1' dest_id='3' depth='0.3'" + attribute ("lfo_num", lfo));
    }

    return song;
}

/** A steady level of 0.5 whose pan follows one route. */
Song pannedBy (const juce::String& route)
{
    auto song = Song().addSample (writeWav ("level.wav", 48000, 0.5f, songRate), "length='64'");
    song.routes = { route + " dest_id='3' depth='1'" };
    return song;
}

/** A modulator of its own over a song's routes and lists, run sample by sample as the player runs it. */
struct LoneModulator
{
    explicit LoneModulator (const Song& song) : rig (song)
    {
        {
            // The lists and the route table are rebuilt under the document's lock, which is
            // released before the pattern takes up its snapshots.
            const juce::ScopedLock lock (rig.controller.getDocumentLock());

            for (const auto list : allLists)
                pattern.rebuildListSnapshot (list);

            modulator.rebuildTable (rig.controller);
        }

        pattern.takeUpSnapshots();
        pattern.restart();
        modulator.prepare (1000.0);
    }

    // The order of these members matters: the pattern is built from the rig's controller, and the
    // modulator from the parameters and the pattern. A structured binding further down also names
    // them by this order.
    Rig rig;
    Parameters& parameters = rig.player.parameters;
    Pattern pattern { rig.controller };
    Modulator modulator { parameters, pattern };
};

// Reads the pan back from the channels of a level of 0.5: hard right leaves a difference of 0.5,
// which gives 1, hard left gives -1 and the centre gives 0.
float panAt (const Audio& output, int sample)
{
    return 2.0f * (output.getSample (1, sample) - output.getSample (0, sample));
}
} // namespace

TEST (Modulation, EveryDestinationChangesTheSoundAndAStepRouteOnlyOnItsRow)
{
    const auto noise = noiseFile (12000);

    for (const auto& destination : destinations)
    {
        const auto renderWith = [&] (const juce::String& source, int rowId)
        {
            auto song = songThatShows (destination.slot, noise);
            song.routes.push_back (source + " depth='1' range_min='-12' range_max='12'"
                                   + attribute ("dest_id", destination.id) + attribute ("dest_step", rowId));
            return play (song, 5500);
        };

        // The plain song has the same route with source type 0, so the two renders differ in the
        // source alone and not in the number of routes.
        const auto plain = renderWith ("type='0'", 1);
        EXPECT_GT (largestDifference (plain, renderWith (fromMacro1, 1)), 1e-4f) << destination.id;

        if (destination.isStep())
        {
            // No row has the id -1, so the route must leave every sample exactly as it was.
            EXPECT_EQ (largestDifference (plain, renderWith (fromMacro1, -1)), 0.0f) << destination.id;
        }
    }
}

TEST (Modulation, EachSourceCoversAPitchRangeInItsOwnWay)
{
    const auto bend = [] (int value) { return Event { juce::MidiMessage::pitchWheel (2, value) }; };
    const auto wheel = [] (int value) { return Event { juce::MidiMessage::controllerEvent (2, 1, value) }; };

    // The range runs from -12 to 24, and the sources use it differently. The wheel and velocity go
    // from its lower to its upper end: velocity 64 gives about 6.14. Bend and macro keep 0 at rest
    // and scale the end on their own side, so a bend of 12288, halfway up, gives 12 and a macro at
    // -0.5 gives -6. An LFO swings around the middle, 6, by up to 18. Macro 0 and LFO 6 add
    // nothing.
    const struct
    {
        juce::String source;
        std::vector<Event> events;
        double semitones;
    } cases[] {
        { "type='5'", { noteOn(), bend (0) }, -12.0 },
        { "type='5'", { noteOn() }, 0.0 },
        { "type='5'", { noteOn(), bend (12288) }, 12.0 },
        { "type='4'", { noteOn() }, -12.0 },
        { "type='4'", { noteOn(), wheel (127) }, 24.0 },
        { "type='3'", { noteOn (0, 60, 64) }, -12.0 + 36.0 * 64 / 127 },
        { "type='2' macro_num='4'", { noteOn() }, -6.0 },
        { "type='1' lfo_num='2'", { noteOn() }, 6.0 + 18.0 * 0.25 },
        { "type='1' lfo_num='6'", { noteOn() }, 0.0 },
        { "type='2' macro_num='0'", { noteOn() }, 0.0 },
    };

    auto song = Song().addSample (sineFile (480.0, 48000), "length='64'");
    // With an amount of 0 the LFO stands still at its offset, a steady 0.25, so the pitch can be
    // measured.
    song.parameters = { { "macro_4", -0.5 }, { "lfo2_amount", 0 }, { "lfo2_offset", 25 } };

    for (const auto& [source, events, semitones] : cases)
    {
        song.routes = { source + " dest_id='1' depth='1' range_min='-12' range_max='24'" };
        const auto hz = frequencyOf (channelOf (Rig (song).render (4000, events), 0, 600)) * songRate;
        EXPECT_NEAR (12.0 * std::log2 (hz / 480.0), semitones, 0.01) << source;
    }
}

TEST (Modulation, AControllerGlidesOverOneBlockFromItsOwnSample)
{
    const auto output = Rig (pannedBy ("type='4'"))
                            .render (1000, { noteOn(), { juce::MidiMessage::controllerEvent (1, 1, 127), 300 } });

    // The glide takes 500 samples and its first step falls on the event's own sample, 300. Sample
    // 549 is therefore the 250th step, at one half, and sample 799 is the 500th, at exactly 1.
    EXPECT_EQ (panAt (output, 299), 0.0f);
    EXPECT_NEAR (panAt (output, 549), 0.5f, 1e-4f);
    EXPECT_EQ (panAt (output, 799), 1.0f);
}

TEST (Modulation, AnLfoActsAtEverySampleAndRestartsAtTheSongStartOrANote)
{
    // A ramp of 100 Hz rises from -1 by 1/240 at each sample.
    auto song = pannedBy ("type='1' lfo_num='3'");
    song.parameters = { { "lfo3_shape", 3 }, { "lfo3_speed", 100 } };

    Rig rig (song);
    // The song starts 100 samples into the output, and the ramp is counted from there.
    rig.position = -100;
    auto output = rig.render (400, { noteOn() });

    for (int i = 1; i < 300; ++i)
        ASSERT_NEAR (panAt (output, 100 + i), -1.0f + (float) i / 240.0f, 1e-3f) << i;

    rig.set ("lfo3_reset", 1.0f);
    rig.player.prepareToPlay (songRate, 500);
    output = rig.render (400, { noteOn (100) });
    // Sixty samples after the note the ramp has risen by 60/240 from -1.
    EXPECT_NEAR (panAt (output, 160), -0.75f, 1e-3f);
}

TEST (Modulation, AStepRouteFollowsItsRowThroughEdits)
{
    auto song = Song().addSample (clickFile (0.4f), "length='1'");
    song.amplitudes = Song::Rows (3);
    song.routes = { fromMacro1 + " dest_id='4' dest_step='2' depth='1'" };
    song.parameters["macro_1"] = 0.5;

    Rig rig (song);
    auto& list = rig.controller.getAmplitudeListState();

    // Renders three steps of 1500 samples and reads the left click of each. The reset makes every
    // reading begin at the first row.
    const auto leftLevels = [&]
    {
        deliverMessages();
        rig.player.requestReset();
        return clickLevels (channelOf (rig.render (4500, { noteOn() })));
    };

    // A macro of 0.5 pans the routed row halfway to the right, which takes its left click from 40
    // to 20. The route names the row by its id, not by its place: it moves to the front with the
    // row, is pushed back by the copy put before it, and has no effect once the row is gone.
    EXPECT_EQ (leftLevels(), (std::vector { 40, 20, 40 }));
    list.moveRow (1, 0);
    EXPECT_EQ (leftLevels(), (std::vector { 20, 40, 40 }));
    list.duplicateRow (2, 0);
    EXPECT_EQ (leftLevels(), (std::vector { 40, 20, 40 }));
    list.removeRow (1);
    EXPECT_EQ (leftLevels(), (std::vector { 40, 40, 40 }));
}

TEST (Modulation, AStartOffsetRouteRestsInTheMiddleOfTheRange)
{
    // The macro is at rest, so playback starts halfway between 1000 and 3000. Backwards, the first
    // frame read is the one before that place.
    for (const auto& [mode, frame] : { std::pair (0, 2000.0f), { 1, 1999.0f } })
    {
        auto song =
            Song().addSample (rampFile (4096), "sample_start='1000' sample_end='3000'" + attribute ("play_mode", mode));
        song.routes = { fromMacro1 + " dest_id='72'" };
        // The ramp holds its frame number divided by 4096, so multiplying gives the frame back
        // without rounding.
        EXPECT_EQ (play (song, 1).getSample (0, 0) * 4096, frame);
    }
}

TEST (Modulation, AnLfoKeepsItsPhaseWhileNoRouteListensToIt)
{
    auto song = pannedBy ("type='0'");
    song.parameters = { { "lfo3_shape", 3 }, { "lfo3_speed", 100 }, { "lfo3_reset", 1 } };

    Rig rig (song);
    rig.blockSize = 1100;
    // The note restarts the LFO at sample 70. Four cycles of 480 samples and 60 more then pass
    // with no route from it, so it should stand at -1 + 60/240 when the route is switched over.
    rig.render (70 + 4 * 480 + 60, { noteOn (70) });

    rig.controller.getModulationState().setSource (0, SourceChoice::lfo3);
    deliverMessages();
    EXPECT_NEAR (panAt (rig.render (10), 0), -0.75f, 1e-3f);
}

TEST (Modulation, EachSampleSumsTheRoutesThatActOnTheRowsAsTheyAreThen)
{
    // Three amplitude rows, which a step moves on within the block; the pan's routes act on one row each, or on all.
    auto song = Song().addSample (writeWav ("level.wav", 48000, 0.5f, songRate), "length='64'");
    song.amplitudes = { "", "", "" };
    song.parameters = { { "macro_1", 0.6 },  { "macro_2", 0.9 },  { "lfo1_speed", 7 },
                        { "lfo2_speed", 3 }, { "lfo2_slew", 40 }, { "lfo3_shape", 4 } };
    song.routes = { "type='1' lfo_num='1' dest_id='3' depth='0.3'",
                    "type='2' macro_num='1' dest_id='4' dest_step='2' depth='0.5'",
                    "type='1' lfo_num='2' dest_id='4' dest_step='3' depth='-0.7'",
                    "type='1' lfo_num='3' dest_id='3' depth='0.25'",
                    "type='2' macro_num='2' dest_id='60' depth='1'" }; // to LFO 2's speed

    LoneModulator lone (song);
    auto& [rig, parameters, pattern, modulator] = lone;
    modulator.beginBlock (120.0, 600);

    std::set<int> rowsSeen;

    for (size_t i = 0; i < 600; ++i)
    {
        modulator.beginSample (false);
        modulator.glideControllers();

        // The first step comes at sample 3 and the next ones every 7 samples. It falls between
        // beginSample and endSample, so the sum must use the row that the step has just reached.
        if (i % 7 == 3)
            pattern.advance();

        // What each route adds, by its depth, since the pan spans -1 to 1; in the order of the routes, from 0.
        const auto row = pattern.getRow (ListType::amplitude);
        const auto lfo = [&] (size_t index) { return parameters.lfos[index].lfo.getValue(); };
        // The sums are compared exactly, so these additions keep the routes' order and the depths
        // are floats widened to double: (double) 0.3f is not 0.3. Row ids count from 1 and rows
        // from 0, which is why dest_step 2 is row 1.
        auto expected = 0.0;
        expected += lfo (0) * (double) 0.3f;
        expected += row == 1 ? parameters.macro_1->get() * (double) 0.5f : 0.0;
        expected += row == 2 ? lfo (1) * (double) -0.7f : 0.0;
        expected += lfo (2) * (double) 0.25f;
        rowsSeen.insert (row);

        // The sums are kept for one run at a time, so the index starts again at 0 after
        // maxRunLength samples.
        const auto indexInRun = i % maxRunLength;
        modulator.endSample (indexInRun);
        ASSERT_EQ (modulator.getRunSums()[Slot::pan][indexInRun], expected) << "at " << i << " on row " << row;
    }

    EXPECT_EQ (rowsSeen, (std::set<int> { noRow, 0, 1, 2 })); // none until the first step
}

TEST (Modulation, ABlockStartsWithTheSourcesAsTheLastSampleLeftThem)
{
    // What a block works out once from the sums, such as the reverb's size, reads an LFO that a route steers as the
    // last sample left it, with its steered amount.
    Song song;
    song.parameters = { { "macro_1", 0.5 }, { "lfo1_amount", 20 }, { "lfo1_speed", 7 } };
    song.routes = { "type='2' macro_num='1' dest_id='58' depth='1'", // to LFO 1's amount
                    "type='1' lfo_num='1' dest_id='15' depth='1'" }; // to the reverb's size

    LoneModulator lone (song);
    auto& modulator = lone.modulator;

    for (int block = 0; block < 3; ++block)
    {
        modulator.beginBlock (120.0, 100);
        const auto atStart = modulator.sum (Slot::reverbSize);

        for (size_t i = 0; i < 100; ++i)
        {
            modulator.beginSample (false);
            modulator.glideControllers();
            modulator.endSample (i);
        }

        const auto atEnd = modulator.sum (Slot::reverbSize);
        EXPECT_NE (atEnd, 0.0);
        // The new block must not move the LFO or fall back to its unsteered amount of 20 before
        // the sum is read.
        modulator.beginBlock (120.0, 100);
        EXPECT_EQ (modulator.sum (Slot::reverbSize), atEnd) << "block " << block;
        // At 7 Hz, 100 samples are 0.7 of a cycle, so the sum has to move; a constant one would
        // pass the check above without proving anything.
        EXPECT_NE (atStart, atEnd);
    }
}
