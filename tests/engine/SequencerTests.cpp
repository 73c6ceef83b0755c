/*
 * Checks which row a list plays next and on which sample each step falls. Clicks of different
 * heights stand for the rows, so a rendered channel can be read back as a series of ids or of
 * start times. Event times count from the start of each render, while held notes and list
 * positions carry over, so a note left on in one call goes on stepping in the next. The
 * table-driven tests use a fresh Rig per case; the others change one Rig in stages, where the
 * order of calls matters.
 */
#include "engine/NoteChoke.h"
#include "support/Messages.h"
#include "support/Rig.h"

#include <gtest/gtest.h>

using namespace zv;
using namespace zv::test;
using Ints = std::vector<int>;

namespace
{
// A sixty-fourth in samples: 0.03125 s at 48000 samples a second and 120 beats a minute.
constexpr int tick = 1500;

/** One sample row per rule, a sixty-fourth long, whose click is as many hundredths as its id. */
Song songOfRules (const Song::Rows& rules, const juce::String& startRule = {})
{
    Song song;
    song.sampleStartRule = startRule;

    // The level comes from the number of rows added so far: the first click is 0.01 and reads back
    // as id 1.
    for (const auto& rule : rules)
        song.addSample (clickFile (0.01f * (float) (song.samples.size() + 1)), "length='1' " + rule);

    return song;
}

Ints nextIds (Rig& rig, int numSteps, const std::vector<Event>& events = {})
{
    // A step that makes no sound leaves no entry, so an empty result can mean that no step fell or
    // that its row was silent.
    return clickLevels (channelOf (rig.render (numSteps * tick, events)));
}
} // namespace

TEST (FollowRules, MoveTheList)
{
    const juce::String next, previous = "follow_rule='1'";
    const auto jump = [] (int id) { return "follow_rule='2'" + attribute ("step_choice", id); };
    const auto repeat = [] (int count) { return "follow_rule='5'" + attribute ("step_repeat", count); };

    const struct
    {
        const char* name;
        Song::Rows rules;
        juce::String startRule;
        Ints ids;
    } cases[] {
        { "previous wraps to the last row", { previous, previous, previous }, {}, { 1, 3, 2, 1 } },
        { "repeat sounds once more than its count", { repeat (2), next }, {}, { 1, 1, 1, 2, 1, 1, 1, 2 } },
        { "the lowest count repeats once", { repeat (std::numeric_limits<int>::min()), next }, {}, { 1, 1, 2 } },
        { "jump", { jump (3), next, jump (2) }, {}, { 1, 3, 2, 3 } },
        { "a jump to a row that is gone moves on", { next, jump (9), next }, {}, { 1, 2, 3, 1 } },
        { "an unknown rule moves on", { "follow_rule='77'", next }, {}, { 1, 2, 1 } },
        { "a backwards range is its start",
          { "follow_rule='3' random_start='3' random_end='2'", next, next },
          {},
          { 1, 3, 1, 3 } },
        { "an empty choice is the first row", { next, "follow_rule='4' random_choices='9,,'", next }, {}, { 1, 2, 1 } },
        { "start at", { next, next, next }, jump (3), { 3, 1, 2 } },
        { "start at a row that is gone", { next, next, next }, jump (9), { 1, 2 } },
        { "start from a choice", { next, next, next }, "follow_rule='4' random_choices='2'", { 2, 3 } },
    };

    for (const auto& [name, rules, startRule, ids] : cases)
    {
        Rig rig (songOfRules (rules, startRule));
        EXPECT_EQ (nextIds (rig, (int) ids.size(), { noteOn() }), ids) << name;
    }
}

TEST (FollowRules, RandomRulesReachAllTheirRowsAndNoOthers)
{
    // The lists have five rows. A range that starts at the missing row 9 starts at 1 instead, one
    // that ends there ends at 5, and a choice leaves the missing row out.
    const std::pair<juce::String, std::set<int>> cases[] {
        { "follow_rule='3' random_start='2' random_end='4'", { 2, 3, 4 } },
        { "follow_rule='3' random_start='9' random_end='2'", { 1, 2 } },
        { "follow_rule='3' random_start='4' random_end='9'", { 4, 5 } },
        { "follow_rule='4' random_choices='1,9,5'", { 1, 5 } },
    };

    for (const auto& [rule, expected] : cases)
    {
        Rig rig (songOfRules (Song::Rows (5, rule), rule));
        // If three rows are equally likely, the chance that one of them stays away for 70 steps is
        // about 1.4e-12. The rule also picks the start, so the first id has to obey it too.
        const auto ids = nextIds (rig, 70, { noteOn() });
        EXPECT_EQ (std::set<int> (ids.begin(), ids.end()), expected) << rule;
    }
}

TEST (FollowRules, ANoteOnRestartsOnlyListsWithAStartRuleAndAResetRestartsAll)
{
    auto song = songOfRules (Song::Rows (4), "follow_rule='2' step_choice='2'");
    song.pitches = Song::Rows (9);
    Rig rig (song);

    EXPECT_EQ (rig.player.getPitchRow(), noRow);
    // The second note falls on the third step and sends the sample list back to its start rule, so
    // 2, 3 begins again. The pitch list has no such rule and walks on from row 0 to row 3.
    EXPECT_EQ (nextIds (rig, 4, { noteOn(), noteOn (2 * tick) }), (Ints { 2, 3, 2, 3 }));
    EXPECT_EQ (rig.player.getPitchRow(), 3);
    EXPECT_TRUE (rig.player.takeStepFlag());
    EXPECT_FALSE (rig.player.takeStepFlag());

    rig.player.requestReset();
    // No new note is sent: the held ones bring the step, and the reset takes even the pitch list
    // back to row 0.
    EXPECT_EQ (nextIds (rig, 1), Ints { 2 });
    EXPECT_EQ (rig.player.getPitchRow(), 0);
}

TEST (FollowRules, APreviewRowPinsItsListAndEditsArriveWhilePlaying)
{
    Rig rig (songOfRules (Song::Rows (4)));

    // Position 7 lies past the end of a list of four, so its last row is held.
    rig.controller.setPreviewStep (ListType::sample, 7);
    EXPECT_EQ (nextIds (rig, 2, { noteOn() }), (Ints { 4, 4 }));

    rig.controller.setPreviewStep (ListType::sample, -1);
    // Rows are named by position here, so the higher one goes first; deleting position 2 first
    // would move the other one down.
    rig.controller.deleteRow (3, ListType::sample);
    rig.controller.deleteRow (2, ListType::sample);
    deliverMessages();
    EXPECT_EQ (nextIds (rig, 3), (Ints { 1, 2, 1 }));

    rig.controller.deleteRow (0, ListType::sample);
    rig.controller.deleteRow (0, ListType::sample);
    deliverMessages();
    EXPECT_EQ (nextIds (rig, 3, { noteOn (tick) }), Ints {});
    EXPECT_FALSE (rig.player.hasActiveVoices());
}

TEST (StepClock, NotesAndSwitchesDecideWhenStepsFall)
{
    const auto allNotesOff = juce::MidiMessage::allNotesOff (3), allSoundOff = juce::MidiMessage::allSoundOff (3);

    const struct
    {
        const char* name;
        std::vector<Event> events;
        Ints times;
        // Where the song stands at the first sample. From 48500 the next multiple of 1500 is
        // 49500, so the first grid step comes 1000 samples in. From -3000 the line at -1500 passes
        // without a step, and the song's start brings one at sample 3000.
        int songPosition = 0;
        bool isAutomatic = true;
    } cases[] {
        { "a late note joins the grid", { noteOn (400) }, { 400, 1500, 3000, 4500 } },
        { "an early note skips the line it was meant for", { noteOn (1400) }, { 1400, 3000, 4500 } },
        { "the grid is the song's", { noteOn() }, { 0, 1000, 2500, 4000, 5500 }, 48500 },
        { "steps go on until the last note ends",
          { noteOn(), noteOn (0, 48), noteOff (10, 48), noteOff (3001) },
          { 0, 1500, 3000 } },
        { "velocity 0 ends a note", { noteOn(), noteOn (1600, 60, 0) }, { 0, 1500 } },
        { "all notes off", { noteOn(), { allNotesOff, 1600 } }, { 0, 1500 } },
        { "all sound off", { noteOn(), { allSoundOff, 1600 } }, { 0, 1500 } },
        { "nothing follows by itself before the song starts, whose start is a line",
          { noteOn() },
          { 0, 3000, 4500 },
          -3000 },
        { "only notes step with automatic mode off", { noteOn (7), noteOn (2000) }, { 7, 2000 }, 0, false },
    };

    for (const auto& [name, events, times, songPosition, isAutomatic] : cases)
    {
        Rig rig (songOfRules ({ "" }));
        rig.position = songPosition;
        rig.set ("auto_machine", isAutomatic);
        EXPECT_EQ (clickTimes (channelOf (rig.render (6000, events))), times) << name;
    }
}

TEST (StepClock, AFreeTimeStepLastsItsOwnTimeFromTheNoteOn)
{
    // 5 ms are 240 samples; a row without a time of its own lasts 50 ms, 2400 samples. The free rows jump to
    // themselves, after a grid row or as the first of the song.
    const juce::String fiveMs = "length='0' free_time='5' follow_rule='2' step_choice='2'";
    const auto afterAGridRow = Song().addSample (clickFile (0.1f), "length='1'").addSample (clickFile (0.2f), fiveMs);
    const auto unsetTime = Song()
                               .addSample (clickFile (0.1f), "length='1'")
                               .addSample (clickFile (0.2f), "length='0' follow_rule='2' step_choice='2'");

    const struct
    {
        const char* name;
        Song song;
        std::vector<Event> events;
        Ints times;
    } cases[] {
        { "first note",
          Song().addSample (clickFile (0.2f), "length='0' free_time='5'"),
          { noteOn (100) },
          { 100, 340, 580, 820 } },
        { "after a grid row", afterAGridRow, { noteOn(), noteOff (10), noteOn (3000) }, { 0, 3000, 3240, 3480, 3720 } },
        { "no stored time", unsetTime, { noteOn(), noteOff (10), noteOn (3000) }, { 0, 3000, 5400, 7800 } },
    };

    for (const auto& [name, song, events, times] : cases)
    {
        Rig rig (song);
        // The shortest free step is 240 samples, so a render that ends 200 after the last expected
        // click does not reach the next one.
        EXPECT_EQ (clickTimes (channelOf (rig.render (times.back() + 200, events))), times) << name;
    }
}

TEST (StepClock, AGridBetweenSamplesDoesNotDrift)
{
    Rig rig (Song().addSample (clickFile (0.5f), "length='1' tune='12'"), 44100.0);
    const auto times = clickTimes (channelOf (rig.render (140000, { noteOn() })));

    ASSERT_EQ (times.size(), 102u);

    // 44100 times 0.03125 is 1378.125 samples a step, and a step falls on the first sample not
    // before its line: 1379 for i = 1, 11025 for i = 8. Dropping the fraction at each step would
    // put the last click about 12 samples off.
    for (size_t i = 0; i < times.size(); ++i)
        ASSERT_EQ (times[i], std::ceil (1378.125 * (double) i));

    EXPECT_DOUBLE_EQ (rig.player.getSixtyFourthSeconds(), 0.03125);
}

TEST (Midi, ANoteThatEndsOnItsFirstSamplePlaysItsOwnPitchAndIsReleased)
{
    auto song = Song().addSample (sineFile (480.0, 48000), "length='4' play_mode='2'");
    song.amplitudes = { "fixed_length='0' amp_release='0.1'" };
    Rig rig (song);
    // Both events share sample 5. Note 72 is an octave above 60, where the file plays at its own
    // pitch, hence 960 Hz. The release of 0.1 s adds 4800 samples to the 5 before the note.
    const auto output = rig.render (9000, { noteOn (5, 72), noteOff (5, 72) });

    EXPECT_NEAR (frequencyOf (channelOf (output, 0, 0, 4000)) * songRate, 960.0, 0.5);
    EXPECT_NEAR (soundingLength (channelOf (output)), 4805, 3);
    EXPECT_FALSE (rig.player.hasActiveVoices());
}

TEST (Midi, AChokeStopsWhatSoundsOnceNoNoteIsHeld)
{
    // A free time of 2500 ms puts the next step at 120000 samples, and a release of one second
    // outlasts the 4800 rendered, so silence has to come from the choke.
    auto song = Song().addSample (sineFile (480.0, 48000), "length='0' free_time='2500' play_mode='2'");
    song.amplitudes = { "fixed_length='0' amp_release='1'" };
    const Event choke { juce::MidiMessage (noteChoke::message.data(), (int) noteChoke::message.size()), 1000 };

    const struct
    {
        const char* name;
        std::vector<Event> events;
        bool isSilenced;
    } cases[] {
        { "a note still held", { noteOn (0, 60), noteOn (0, 64), noteOff (1000, 60), choke }, false },
        { "a note in its release", { noteOn (0, 60), noteOff (500, 60), choke }, true },
        { "before a new note", { noteOn (0, 60), noteOff (1000, 60), choke, noteOn (1000, 62) }, false },
    };

    for (const auto& [name, events, isSilenced] : cases)
    {
        Rig rig (song);
        const auto output = rig.render (4800, events);
        // The choke comes at 1000, which leaves the sound 480 samples to fade. In the last case
        // the new note shares the choke's sample and has to survive it.
        EXPECT_EQ (output.getMagnitude (1480, 4800 - 1480) == 0.0f, isSilenced) << name;
    }
}

TEST (Midi, ANoteEndsWhereverTheHostPutsItsEndButBeginsOnlyInsideABlock)
{
    const struct
    {
        const char* name;
        int blockLength;
        Event event;
    } cases[] {
        { "before the block", 100, noteOff (-1) },
        { "after the block", 100, noteOff (100) },
        { "in an empty block", 0, noteOff (0) },
        { "all notes off in an empty block", 0, { juce::MidiMessage::allNotesOff (1), 0 } },
    };

    for (const auto& [name, blockLength, event] : cases)
    {
        Rig rig (songOfRules ({ "" }));
        rig.render (10, { noteOn() });

        Audio block (2, blockLength);
        // Each case also sends a note-on at the same time, which is outside the block. If that
        // note began, or if the held one had not ended, the render below would have clicks.
        rig.player.processBlock (block, toMidi ({ event, noteOn (event.time, 72) }), rig.position, true);
        EXPECT_EQ (nextIds (rig, 3), Ints {}) << name;
    }
}

TEST (Midi, ANoteThatEndsDuringABypassDoesNotPlayOnAfterIt)
{
    struct Stopped final : juce::AudioPlayHead
    {
        juce::Optional<PositionInfo> getPosition() const override { return PositionInfo(); }
    } transport;

    Rig rig (songOfRules ({ "" }));
    // The processor keeps a pointer to the play head, so transport is declared before the rig and
    // outlives it. Its PositionInfo has nothing set, which in JUCE means not playing.
    rig.processor.setPlayHead (&transport);
    rig.render (10, { noteOn() });

    Audio block (2, 3 * tick);
    auto midi = toMidi ({ noteOff (2 * tick + 1) });
    rig.processor.processBlockBypassed (block, midi);

    EXPECT_EQ (peakOf (block), 0.0f);
    EXPECT_EQ (nextIds (rig, 3), Ints {});
}

TEST (Player, ASampleThatLoadsLateJoinsInWithoutANewSnapshot)
{
    const auto path = clickFile (0.37f);
    const juce::File file (path), hidden (path + ".hidden");
    ASSERT_TRUE (file.moveFileTo (hidden));

    Rig rig (Song().addSample (path, "length='1'"));
    EXPECT_EQ (nextIds (rig, 2, { noteOn() }), Ints {});

    ASSERT_TRUE (hidden.moveFileTo (file));
    // The song is not loaded again and no new note is sent: the row already being stepped picks up
    // its sample, whose level of 0.37 reads back as 37.
    SampleCache::getInstance()->retrySample (path);
    ASSERT_TRUE (rig.controller.waitForSamples (60'000));
    EXPECT_EQ (nextIds (rig, 2), (Ints { 37, 37 }));
}

TEST (Player, PreparingSilencesEverythingAndForgetsTheHeldNotes)
{
    Rig rig (busySong());
    EXPECT_GT (peakOf (rig.render (9000, { noteOn() })), 0.01f);

    rig.set ("filter_type", 0.0f);
    // The note is still held here. Unless preparing forgets it, automatic steps would go on in the
    // next render, which sends no note of its own.
    rig.player.prepareToPlay (44100.0, 64);

    EXPECT_FALSE (rig.player.hasActiveVoices());
    EXPECT_EQ (peakOf (rig.render (9000)), 0.0f);
}
