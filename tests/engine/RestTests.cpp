/*
 * Checks that the player goes to rest once its tails have died away, and that resting changes
 * nothing audible. Most tests play the same phrase through a song full of echoes and reverb. Where
 * the effect of rest itself is measured, a second Rig with rest switched off gets the same calls
 * and serves as the reference. Both have to render the same lengths in the same order, or their
 * outputs no longer line up.
 */
#include "support/Rig.h"

#include <gtest/gtest.h>

using namespace zv;
using namespace zv::test;

namespace
{
constexpr int second = 48000, step = 6000; // a step of length 4 at 120 bpm

/** Echoes, both reverbs, the global filter swept by its envelope, and a level that the limiter has to hold down. */
Song ringingSong (bool withPlate)
{
    Song song;
    song.addSample (noiseFile (second), "length='4' gain='6'");
    song.amplitudes = { "amp_attack='0.1' amp_release='0.3'" };
    song.filters = { "filter_attack='0.2' filter_decay='0.5' filter_sustain='0.3'" };
    song.effects = { juce::String ("delay_send='40' reverb_send='50'") + (withPlate ? " plate_send='50'" : "") };
    song.parameters = {
        { "gain", 12 },          { "delay_time", 250 },      { "delay_feedback", 0.3 },    { "filter_type", 4 },
        { "filter_cutoff", 80 }, { "filter_env_source", 3 }, { "filter_env_amount", 0.5 }, { "plate_decay", 0.3 },
        { "reverb_send", 10 }
    };
    return song;
}

// The second note starts 700 samples off the step grid and overlaps the first from sample 6700 to
// 12000.
const std::vector<Event> phrase { noteOn (0), noteOn (step + 700, 64), noteOff (2 * step), noteOff (3 * step, 64) };

/** Renders in steps until the player rests, and says how long that took; -1 when it did not within the time. */
int renderUntilAtRest (Rig& rig, int atMostSeconds = 60)
{
    // Each pass renders before it asks, so the answer is a whole number of steps and at least one.
    // With a limit of one second there are eight passes.
    for (int rendered = step; rendered <= atMostSeconds * second; rendered += step)
        if (rig.render (step); rig.player.isAtRest())
            return rendered;

    return -1;
}
} // namespace

TEST (Rest, TheSilenceAfterTheTailsIsExactlyZeroAndTheSameNotesSoundTheSameAgain)
{
    Rig rig (ringingSong (false));
    const auto first = rig.render (2 * second, phrase);
    ASSERT_GT (peakOf (first), 1.0f) << "the limiter has nothing to do";
    EXPECT_TRUE (rig.processor.getPlayer().takeClipFlag());

    const auto tails = renderUntilAtRest (rig);
    ASSERT_GT (tails, 0) << "the tails never ended";
    EXPECT_GT (tails, second) << "the tails cannot have been over so soon";

    // Exactly 0, not merely quiet: a residue left in a filter, delay or reverb would show here.
    EXPECT_EQ (peakOf (rig.render (60 * second)), 0.0f);

    // Everything rendered so far adds up to whole steps, so the phrase falls on the same place in
    // the step grid as the first time. State left over from the first time would make the two
    // differ.
    const auto again = rig.render (2 * second, phrase);
    EXPECT_LT (largestDifference (again, first), 1.0e-6f);
}

TEST (Rest, ChangesNothingThatCanBeHeardAndHappensWhateverTheBlockSize)
{
    Rig resting (ringingSong (true)), reference (ringingSong (true)), inSmallBlocks (ringingSong (true));
    reference.player.allowRest (false);
    // 37 does not divide the step's 6000 samples, so block borders fall at odd places in the
    // steps. The output must still match that of the other block size exactly, which also means
    // that rest may not depend on where blocks end.
    inSmallBlocks.blockSize = 37;

    const auto play = [] (Rig& rig, int numSamples, const std::vector<Event>& events = {})
    { return rig.render (numSamples, events); };

    // While the notes and their tails sound, nothing has rested yet.
    const auto heard = play (resting, 3 * second, phrase);
    EXPECT_LT (largestDifference (heard, play (reference, 3 * second, phrase)), 1.0e-6f);
    EXPECT_EQ (largestDifference (heard, play (inSmallBlocks, 3 * second, phrase)), 0.0f);

    // What rest takes away is under the reverb's residue, which is far under anything that can be heard.
    const auto tails = play (resting, 30 * second);
    EXPECT_TRUE (resting.player.isAtRest());
    EXPECT_LT (largestDifference (tails, play (reference, 30 * second)), 1.0e-5f);
    // Shows that the reference really kept running; otherwise the comparison above would set one
    // resting player against another.
    EXPECT_FALSE (reference.player.isAtRest());
    EXPECT_EQ (largestDifference (tails, play (inSmallBlocks, 30 * second)), 0.0f);

    const auto wokenUp = play (resting, 2 * second, phrase);
    EXPECT_GT (peakOf (wokenUp), 1.0f);
    EXPECT_FALSE (resting.player.isAtRest());
    EXPECT_EQ (largestDifference (wokenUp, play (inSmallBlocks, 2 * second, phrase)), 0.0f);
}

TEST (Rest, KeepsTheLfosInTime)
{
    auto song = ringingSong (false);
    song.routes = { "type='1' lfo_num='2' dest_id='3' depth='1'", "type='1' lfo_num='3' dest_id='74' depth='0.3'" };
    // insert adds keys and would leave existing ones as they are; neither of these is set by
    // ringingSong.
    song.parameters.insert ({ { "lfo2_slew", 2000 }, { "lfo3_shape", 3 } });

    Rig resting (song), reference (song);
    reference.player.allowRest (false);

    for (auto* rig : { &resting, &reference })
        rig->render (40 * second, phrase);

    EXPECT_TRUE (resting.player.isAtRest());
    // LFOs that stood still during the rest would be at another phase by now, and the pan of the
    // second phrase would differ from the reference.
    EXPECT_LT (largestDifference (resting.render (2 * second, phrase), reference.render (2 * second, phrase)), 1.0e-5f);
}

TEST (Rest, ComesOnlyWhenNothingCanSoundAnyMore)
{
    constexpr int never = 0;

    // Empty effects may not hold the player awake: a delay of 10 s that was sent nothing must let
    // it rest within one second, and a feedback of 1.1 keeps silence silent. After a note, the
    // same settings must keep it awake.
    const struct
    {
        const char* name;
        std::map<juce::String, double> parameters;
        bool isPlayed;
        int withinSeconds;
    } cases[] {
        { "an instance that has played nothing", {}, false, 1 },
        { "the longest delay that has been sent nothing", { { "delay_time", 10000 } }, false, 1 },
        { "growing echoes of nothing", { { "delay_feedback", 1.1 } }, false, 1 },
        { "growing echoes of a note", { { "delay_feedback", 1.1 } }, true, never },
        { "a frozen reverb of nothing", { { "reverb_freeze", 1 } }, false, 1 },
        { "a frozen reverb of a note", { { "reverb_freeze", 1 } }, true, never },
        { "a plate that never decays", { { "plate_decay", 1 } }, true, never },
    };

    for (const auto& [name, parameters, isPlayed, withinSeconds] : cases)
    {
        Rig rig (ringingSong (true));
        rig.render (second, isPlayed ? phrase : std::vector<Event> {});

        // Set only after the first second, so that the freeze and the feedback act on effects that
        // already hold the phrase's sound.
        for (const auto& [id, value] : parameters)
            rig.set (id, (float) value);

        // For a case that must not rest, 20 seconds of rendering stand in for never.
        const auto rested = renderUntilAtRest (rig, withinSeconds == never ? 20 : withinSeconds) > 0;
        EXPECT_EQ (rested, withinSeconds != never) << name;
    }
}

TEST (Rest, KeepsInTheDelayLineWhatALongerTimeStillReaches)
{
    // A second of sine into echoes five seconds away; at 0.5 s they come after 10 ms, and at 2 s after two seconds,
    // when the line still holds the note from its start on. A short note in between wakes the line for a moment.
    Song song;
    song.addSample (sineFile (440.0, second), "length='4'");
    song.parameters = {
        { "auto_machine", 0 }, { "delay_time", 5000 }, { "delay_feedback", 0.5 }, { "delay_send", 50 }
    };

    Rig resting (song), reference (song);
    reference.player.allowRest (false);
    std::vector<Audio> heard[2];

    for (auto* rig : { &resting, &reference })
    {
        // The comparison gives the index: 0 for the resting rig, 1 for the reference.
        auto& parts = heard[rig == &reference];
        const auto restsNow = [&] { EXPECT_EQ (rig->player.isAtRest(), rig == &resting); };

        parts.push_back (rig->render (second / 2, { noteOn (0) }));
        rig->set ("delay_time", 10);
        // The note ends 22000 samples into this second, after 46000 in all. The remaining 26000
        // samples are many times the 10 ms delay, so at half feedback the echoes have faded and
        // the player can rest.
        parts.push_back (rig->render (second, { noteOff (second / 2 - 2000) }));
        restsNow();
        parts.push_back (rig->render (second / 4, { noteOn (0), noteOff (480) }));
        parts.push_back (rig->render (second / 4));
        restsNow();
        // By now 24000 + 48000 + 12000 + 12000 = 96000 samples have passed, which is two seconds,
        // so the delay reaches back to the note's first sample. A line cleared on going to rest
        // would have nothing to play.
        rig->set ("delay_time", 2000);
        parts.push_back (rig->render (second));
    }

    // Without this check, two silent last parts would count as equal.
    EXPECT_GT (peakOf (heard[1].back()), 0.1f);

    for (size_t part = 0; part < heard[0].size(); ++part)
        EXPECT_LT (largestDifference (heard[0][part], heard[1][part]), 1.0e-6f) << "part " << part;
}
