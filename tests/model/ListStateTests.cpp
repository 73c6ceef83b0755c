/*
 * Checks the value trees behind the lists and the modulation routes, mainly by comparing a row's
 * attributes as text, so that names, values and order are all pinned. Rows are children of the
 * list's tree, while the start rule is stored on the tree itself. The tests edit through the list
 * states and read the stored form back, and some replace the whole tree to see how missing, odd or
 * outdated values are read. Modulation routes are rewritten whenever their source or destination
 * changes, and each change starts from what the previous one left.
 */
#include "support/AudioFiles.h"
#include "support/Messages.h"
#include "support/Scratch.h"
#include "support/TestDocument.h"

#include <gtest/gtest.h>

namespace zv::test
{
namespace
{
/** "name=value" for each attribute, in stored order. */
juce::String attributesOf (const juce::ValueTree& tree)
{
    juce::StringArray pairs;

    for (int i = 0; i < tree.getNumProperties(); ++i)
        pairs.add (tree.getPropertyName (i).toString() + "=" + tree[tree.getPropertyName (i)].toString());

    return pairs.joinIntoString (" ");
}

// A row's index is the index of its child in the tree, so this reads the stored form directly and
// bypasses the getters.
juce::String rowText (const hwk::ValueTreeWrapper& state, int row)
{
    return attributesOf (state.getTree().getChild (row));
}

std::vector<int> idsOf (const ListStateBase& state)
{
    std::vector<int> ids;

    for (int row = 0; row < state.rowCount(); ++row)
    {
        ids.push_back (state.getRowId (row));
        // The lookup must invert getRowId. It would fail for the later of two rows that share an
        // id, so each use of this helper also checks that ids are unique.
        EXPECT_EQ (state.getIndexForRowId (ids.back()), row);
    }

    return ids;
}

struct ListStateTest : testing::Test, TestDocument
{
    SampleListState& samples = controller.getSampleListState();
    PitchListState& pitch = controller.getPitchListState();
    EffectListState& effects = controller.getEffectListState();
    ModulationState& routes = controller.getModulationState();
};
} // namespace

// Any renamed, reordered or added attribute changes this text. Ids are counted per list, so the
// first row is 50 in each of them.
TEST_F (ListStateTest, NewRowsHaveTheStoredFormat)
{
    samples.addRows ({ "kick.wav" });
    EXPECT_EQ (rowText (samples, 0),
               "row_id=50 filename=kick.wav follow_rule=0 length=4 loop_enable=0 loop_length=1500 "
               "loop_fade=0.0 speed=1.0 stretch_div=50.0 colour=0");

    const std::pair<ListType, const char*> cases[] {
        { ListType::amplitude, "pan=0.0 gain=0.0 amp_attack=0.01 amp_hold=0.1 amp_decay=0.1 amp_sustain=1.0 "
                               "amp_release=0.1 fixed_length=1" },
        { ListType::pitch, "pitch=60.0 pitch_attack=0.1 pitch_hold=0.1 pitch_decay=0.1 pitch_sustain=1.0 "
                           "pitch_release=0.1 pitch_env_amount=0.0 fixed_length=1" },
        { ListType::filter,
          "filter_cutoff=70.0 filter_res=0.0 filter_type=0 filter_attack=0.1 filter_hold=0.1 filter_decay=0.1 "
          "filter_sustain=1.0 filter_release=0.1 filter_env_amount=0.0 fixed_length=1" },
        { ListType::effect, "delay_send=0.0 reverb_send=0.0 plate_send=0.0" },
    };

    for (const auto& [list, attributes] : cases)
    {
        controller.addRow (-1, list);
        EXPECT_EQ (rowText (controller.getListState (list), 0), juce::String ("row_id=50 follow_rule=0 ") + attributes);
    }
}

// A new id is 51 above the highest one present. After 152 is removed the highest is 101, so the
// next row gets 152 again. Other rows never change theirs, because follow rules refer to rows by
// id.
TEST_F (ListStateTest, RowsKeepTheirIdsThroughEveryRearrangement)
{
    fillList (ListType::effect, 3);
    effects.removeRow (2);
    EXPECT_EQ (effects.getIndexForRowId (152), -1);

    effects.addRow (0);
    EXPECT_EQ (idsOf (effects), (std::vector { 152, 50, 101 }));

    effects.setColour (1, RowColour::blue);
    // The copy of row 1 goes to index 2 with its colour but with an id of its own, 152 + 51 = 203.
    effects.duplicateRow (1, 2);
    EXPECT_EQ (idsOf (effects), (std::vector { 152, 50, 203, 101 }));
    EXPECT_EQ (effects.getColour (2), RowColour::blue);

    // Targets outside the list, 99 and -1, both mean the end: 152 moves last, then 203 moves
    // behind it. The calls after that name rows that don't exist and change nothing.
    effects.moveRow (0, 99);
    effects.moveRow (1, -1);
    effects.moveRow (5, 0);
    effects.duplicateRow (7, 0);
    effects.removeRow (-1);
    effects.setDelaySend (-1, 9.0);
    EXPECT_EQ (idsOf (effects), (std::vector { 50, 101, 152, 203 }));
    // The list's own tree must stay bare. A write to row -1 that landed there, where the start
    // rule is kept, would show up here.
    EXPECT_EQ (attributesOf (effects.getTree()), "");
}

// The start rule is changed repeatedly on the same tree, so a parameter left over from the
// previous rule would appear in the text. Defaults come from the rows: a jump goes to the first
// id, 50, and a range spans the first to the last, 50 to 152.
TEST_F (ListStateTest, ARuleKeepsOnlyItsOwnParameters)
{
    fillList (ListType::pitch, 3);

    const std::pair<FollowRule, const char*> cases[] {
        { FollowRule::jump, "follow_rule=2 step_choice=50" },
        { FollowRule::randomRange, "follow_rule=3 random_start=50 random_end=152" },
        { FollowRule::randomChoice, "follow_rule=4 random_choices=" },
        { FollowRule::repeat, "follow_rule=5 step_repeat=1" },
        { FollowRule (7), "follow_rule=7 step_repeat=1" },
        { FollowRule::previous, "follow_rule=1" },
    };

    for (const auto& [rule, attributes] : cases)
    {
        pitch.setFollowRule (ListStateBase::startRule, rule);
        EXPECT_EQ (attributesOf (pitch.getTree()), attributes);
    }

    // Choices are stored in ascending numeric order, whatever order they are given in. Id 7
    // belongs to no row and is kept all the same.
    pitch.setRandomChoices (1, { 101, 7, 50 });
    EXPECT_TRUE (rowText (pitch, 1).endsWith ("random_choices=7,50,101"));
}

// The new tree has no start rule, so the old jump must vanish along with the three old rows.
// Numbers that are not finite and attributes that are missing have to come out as usable values.
TEST_F (ListStateTest, ALoadedTreeReplacesEverythingAndItsOddValuesAreSafe)
{
    fillList (ListType::pitch, 3);
    pitch.setFollowRule (ListStateBase::startRule, FollowRule::jump);
    pitch.replaceState (juce::ValueTree::fromXml (R"(<PitchList>
        <Row row_id="2147483647" random_choices="50,,101" pitch="nan" pitch_hold="1e999"/> <Row row_id="1"/></PitchList>)"));

    EXPECT_EQ (attributesOf (pitch.getTree()), "");
    // The empty piece between the two commas reads as 0.
    EXPECT_EQ (pitch.getRandomChoices (0), (std::set { 0, 50, 101 }));
    EXPECT_EQ (pitch.getStep (0).pitch, 60.0);
    EXPECT_EQ (pitch.getStep (0).hold, 0.0);
    EXPECT_EQ (pitch.getStep (1).decay, 0.01);
    EXPECT_EQ (pitch.getStep (1).envAmount, 0.0);
    EXPECT_EQ (pitch.getPitchEnvAmount (1), 0.0);

    pitch.addRow (-1);
    // The first id is the largest int, so adding to it would overflow. The new row gets 2, which
    // is free, instead.
    EXPECT_EQ (idsOf (pitch), (std::vector { 2147483647, 1, 2 }));
}

// With a fixed length, attack, hold, decay and release together may not exceed 1. Sustain is a
// level and does not count: set to 5.0, it leaves the attack untouched.
TEST_F (ListStateTest, AFixedLengthEnvelopeStaysWithinOneNote)
{
    pitch.addRow (-1);
    pitch.setPitchAttack (0, 0.7);
    pitch.setPitchSustain (0, 5.0);
    EXPECT_EQ (pitch.getStep (0).attack, 0.7);

    // The stages now add up to 0.8 + 0.1 + 0.1 + 0.1 = 1.1, so each is divided by 1.1: 0.8 becomes
    // 0.72727 and 0.1 becomes 0.09091.
    pitch.setPitchAttack (0, 0.8);
    EXPECT_NEAR (pitch.getStep (0).attack, 0.72727, 1e-5);
    EXPECT_NEAR (pitch.getStep (0).release, 0.09091, 1e-5);

    // The limit has to be off before the longer stages are set, or each setter would scale the row
    // again.
    pitch.setFixedLength (0, false);
    pitch.setPitchAttack (0, 1.0);
    pitch.setPitchHold (0, 0.5);
    pitch.setPitchDecay (0, 0.25);
    pitch.setPitchRelease (0, 0.25);
    EXPECT_EQ (pitch.getStep (0).attack, 1.0);

    // The stages add up to 2.0, so switching the limit on halves all four. The stored row itself
    // changes, not just the values that getStep returns.
    pitch.setFixedLength (0, true);
    EXPECT_EQ (rowText (pitch, 0),
               "row_id=50 follow_rule=0 pitch=60.0 pitch_attack=0.5 pitch_hold=0.25 pitch_decay=0.125 "
               "pitch_sustain=5.0 pitch_release=0.125 pitch_env_amount=0.0 fixed_length=1");
}

// Starting from a row without attributes, the text shows exactly what the five setters write, and
// each setter must leave the others' attributes alone.
TEST_F (ListStateTest, InsertsAreStoredWholeAndSideBySide)
{
    samples.replaceState (juce::ValueTree::fromXml ("<SampleList><Row/></SampleList>"));
    EXPECT_EQ (samples.getInsertPhaserParams (0).fback, 0.6f);

    samples.setInsertFilterParams (0, { 3, 1.0f, 2.0f, 4.0f });
    // The order of the fields differs from the stored order: feedback is the third field but is
    // written after both frequencies. Distinct numbers make a swapped pair visible.
    samples.setInsertPhaserParams (0, { 6, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f });
    samples.setInsertReverbParams (0, { 1.0f, 2.0f, 3.0f, 4.0f });
    samples.setInsertDelayParams (0, { 1.0f, 2.0f, 3.0f, true });
    samples.setInsertBitcrushParams (0, { 0.5f });

    EXPECT_EQ (rowText (samples, 0),
               "insert_filter_type=3 insert_filter_freq=1.0 insert_filter_res=2.0 insert_filter_drive=4.0 "
               "insert_phaser_poles=6 insert_phaser_depth=1.0 insert_phaser_freq_min=3.0 insert_phaser_freq_max=4.0 "
               "insert_phaser_fback=2.0 insert_phaser_position=5.0 "
               "insert_reverb_size=1.0 insert_reverb_width=2.0 insert_reverb_damp=3.0 insert_reverb_mix=4.0 "
               "insert_delay_time=1.0 insert_delay_feedback=2.0 insert_delay_mix=3.0 insert_delay_pingpong=1 "
               "insert_bitcrush_rate=0.5");
    EXPECT_EQ (samples.getInsertPhaserParams (0).freqMax, 4.0f);
    EXPECT_TRUE (samples.getInsertDelayParams (0).pingpong);
}

// Both separators count on every platform, since a saved path may come from another system. Only
// the last dot of the file name starts the extension, and a dot in a folder name must not cut
// anything.
TEST_F (ListStateTest, DisplayNamesDropEitherKindOfFolderAndTheExtension)
{
    const std::pair<const char*, const char*> cases[] {
        { "C:\\My.Samples\\kick.01.wav", "kick.01" }, { "/my.samples/kick", "kick" }, { "/a/.wav", "" }, { "", "" }
    };

    for (const auto& [path, name] : cases)
    {
        samples.addRows ({ juce::String (path) });
        EXPECT_EQ (samples.getDisplayName (samples.rowCount() - 1), name);
    }
}

// The error flag of a row has to match its file even if that file was already tried and no new
// result arrives for it.
TEST_F (ListStateTest, LoadErrorsFollowTheFilesEvenWhenTheCacheHasNothingNewToReport)
{
    const auto good = writeWav ("good.wav", 10), missing = good + ".missing.wav";
    addSamples ({ good, missing });
    EXPECT_FALSE (samples.getLoadError (0));
    EXPECT_TRUE (samples.getLoadError (1));

    // This path has failed before, so the flag must be set from what is already known, without
    // waiting.
    controller.addSampleFiles ({ missing });
    EXPECT_TRUE (samples.getLoadError (2));

    // The saved flags are wrong on purpose: the good file claims an error and the missing one does
    // not. Both are corrected as the state is replaced.
    samples.replaceState ({ IDs::SampleList,
                            {},
                            { { IDs::Row, { { IDs::filename, good }, { IDs::load_error, true } } },
                              { IDs::Row, { { IDs::filename, missing } } } } });
    EXPECT_FALSE (samples.getLoadError (0));
    EXPECT_TRUE (samples.getLoadError (1));

    // Both rows now name the same file, so they share a sample id and the error of the second row
    // goes.
    samples.setFilename (missing, good);
    EXPECT_EQ (samples.getSampleId (1), samples.getSampleId (0));
    EXPECT_FALSE (samples.getLoadError (1));
}

// Nothing is known yet about this file, so the saved error stands after replaceState. It clears
// only when the requested load has finished, which happens later, hence the wait.
TEST_F (ListStateTest, AnErrorSavedWithAStateGoesWhenTheFileLoads)
{
    const juce::ValueTree saved { IDs::SampleList,
                                  {},
                                  { { IDs::Row,
                                      { { IDs::filename, writeWav ("back.wav", 10) }, { IDs::load_error, true } } } } };
    samples.replaceState (saved);
    EXPECT_TRUE (samples.getLoadError (0));

    controller.requestSamples (saved);
    EXPECT_TRUE (waitUntil ([&] { return ! samples.getLoadError (0); }));
}

// One choice number covers type and index: 1 to 5 are the LFOs, 6 to 9 the macros. Moving from one
// kind to the next must remove the number that only the previous kind uses.
TEST_F (ListStateTest, ARouteCarriesOnlyWhatItsSourceUses)
{
    routes.addRow();

    const char* stored[] { "type=0",
                           "type=1 lfo_num=1",
                           "type=1 lfo_num=2",
                           "type=1 lfo_num=3",
                           "type=1 lfo_num=4",
                           "type=1 lfo_num=5",
                           "type=2 macro_num=1",
                           "type=2 macro_num=2",
                           "type=2 macro_num=3",
                           "type=2 macro_num=4",
                           "type=3",
                           "type=4",
                           "type=5" };

    for (int choice = 0; choice <= 12; ++choice)
    {
        routes.setSource (0, SourceChoice (choice));
        EXPECT_EQ (rowText (routes, 0), stored[choice]);
        EXPECT_EQ (routes.getSourceNumber (0), SourceChoice (choice));
    }

    // The choices end at 12, so 13 leaves the row as choice 12 stored it.
    routes.setSource (0, SourceChoice (13));
    EXPECT_EQ (rowText (routes, 0), "type=5");
}

// A value survives a move if the next destination uses it too. A value that was dropped on the way
// returns with its default, so the order of the moves matters.
TEST_F (ListStateTest, ARouteKeepsWhatItsNextDestinationCanUse)
{
    routes.addRow();
    routes.setDestination (0, 2);
    EXPECT_EQ (rowText (routes, 0), "type=0 dest_id=2 dest_step=-1 depth=1.0 range_min=-12 range_max=12 quantise=0");

    routes.setDestStep (0, 101);
    routes.setDepth (0, 0.5f);

    // Id 92 lies past the last destination and drops nothing. Id 6 drops the range but keeps the
    // step, and id 1 the reverse. Depth 0.5 lasts until id 72 has no use for it, so id 91 starts
    // again at 1.0. Id 73 has a range of its own, 0 to 1, and id 0 clears everything.
    const std::pair<int, const char*> moves[] {
        { 92, " dest_step=101 depth=0.5 range_min=-12 range_max=12 quantise=0" },
        { 6, " dest_step=101 depth=0.5" },
        { 1, " depth=0.5 range_min=-12 range_max=12 quantise=0" },
        { 72, " range_min=-12 range_max=12 quantise=0" },
        { 91, " depth=1.0" },
        { 73, " dest_step=-1 range_min=0 range_max=1 quantise=0" },
        { 0, "" },
    };

    for (const auto& [id, attributes] : moves)
    {
        routes.setDestination (0, id);
        EXPECT_EQ (rowText (routes, 0), "type=0 dest_id=" + juce::String (id) + attributes);
    }
}

// Only destinations with a step list can be aimed at a single row. Ids outside these groups, such
// as 1, 72 and 91, therefore carry no dest_step in the test above.
TEST (Destinations, StepIdsNameTheirLists)
{
    std::map<ListType, std::vector<int>> stepIds;

    for (int id = 1; id <= 91; ++id)
    {
        // Stops at the first id that doesn't lead to its own entry, because the rest of the loop
        // body reads that entry.
        ASSERT_EQ (findDestination (id)->id, id);

        if (const auto list = findDestination (id)->stepList)
            stepIds[*list].push_back (id);
    }

    EXPECT_EQ (stepIds[ListType::pitch], (std::vector { 2, 34, 35, 36, 37, 38 }));
    EXPECT_EQ (stepIds[ListType::amplitude], (std::vector { 4, 24, 25, 26, 27, 28 }));
    EXPECT_EQ (stepIds[ListType::filter], (std::vector { 6, 8, 44, 45, 46, 47, 48 }));
    EXPECT_EQ (stepIds[ListType::effect], (std::vector { 10, 14, 90 }));
    EXPECT_EQ (stepIds[ListType::sample], (std::vector { 53, 54, 55, 56, 73, 78, 79, 80, 81, 86, 88 }));
}
} // namespace zv::test
