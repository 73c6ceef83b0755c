/*
 * Copies a list of the document into plain steps that can be read without it. Each row becomes one
 * step: a header with its follow rule, then the values of its kind of list. Row IDs are resolved
 * to row numbers and decibels and percentages to factors on the way, so the reader has none of
 * that to do. The numbers hold only for the rows as they were at the read, so a list whose rows
 * change has to be read again.
 */
#include "engine/ListSnapshot.h"

#include "model/Controller.h"
#include "model/Units.h"

namespace zv
{
namespace
{
// IDs whose row is gone are left out. Row 0 stands in when none remains, because ListCursor::pick
// draws an index below the size, which must not be 0.
std::vector<int> readChoices (const ListStateBase& list, int rowOrStart)
{
    std::vector<int> rows;

    for (const auto id : list.getRandomChoices (rowOrStart))
        if (const auto row = list.getIndexForRowId (id); row != noRow)
            rows.push_back (row);

    return rows.empty() ? std::vector { 0 } : rows;
}

ListStartRule readRule (const ListStateBase& list, int rowOrStart)
{
    // Only the fields of the chosen rule are filled; the others keep their defaults.
    ListStartRule rule;
    rule.followRule = list.getFollowRule (rowOrStart);

    if (rule.followRule == FollowRule::jump)
    {
        // A target that is gone gives noRow, on which ListCursor::pick names nothing and the list
        // moves on to the next row.
        rule.stepChoice = list.getIndexForRowId (list.getStepChoice (rowOrStart));
    }
    else if (rule.followRule == FollowRule::randomRange)
    {
        // An end that is gone gives noRow too, which ListCursor::pick widens to the first or the
        // last row of the list.
        const auto [firstId, lastId] = list.getRandomRange (rowOrStart);
        rule.randomStart = list.getIndexForRowId (firstId);
        rule.randomEnd = list.getIndexForRowId (lastId);
    }
    else if (rule.followRule == FollowRule::randomChoice)
    {
        rule.randomChoices = readChoices (list, rowOrStart);
    }

    return rule;
}

StepHeader readHeader (const ListStateBase& list, int row)
{
    return { readRule (list, row), list.getRowId (row),
             readAttribute (list.getTree().getChild (row), IDs::step_repeat, 0) };
}

InsertSettings readInsert (const SampleListState& list, int row)
{
    InsertSettings insert;
    insert.type = list.getInsertType (row);

    // Only the parameters of the active type are copied, so those of the other types stay at their
    // defaults.
    switch (insert.type)
    {
        case InsertType::filter: insert.filter = list.getInsertFilterParams (row); break;
        case InsertType::phaser: insert.phaser = list.getInsertPhaserParams (row); break;
        case InsertType::reverb: insert.reverb = list.getInsertReverbParams (row); break;
        case InsertType::delay: insert.delay = list.getInsertDelayParams (row); break;
        case InsertType::bitcrusher: insert.crusher = list.getInsertBitcrushParams (row); break;
        default: break;
    }

    return insert;
}

SampleStep readStep (const SampleListState& list, int row)
{
    SampleStep step;
    static_cast<StepHeader&> (step) = readHeader (list, row);

    // An absent attribute leaves the step's own default, which is not always the one that the editor shows.
    const auto read = [tree = list.getTree().getChild (row)] (auto& field, const juce::Identifier& name)
    { field = readAttribute (tree, name, field); };

    read (step.length, IDs::length);
    read (step.freeTime, IDs::free_time);
    read (step.tune, IDs::tune);
    read (step.sampleStart, IDs::sample_start);
    read (step.sampleEnd, IDs::sample_end);
    read (step.playMode, IDs::play_mode);
    read (step.bpmEnable, IDs::bpm_enable);
    read (step.bpm, IDs::bpm);
    read (step.loopEnable, IDs::loop_enable);
    read (step.loopLength, IDs::loop_length);
    read (step.loopFade, IDs::loop_fade);
    read (step.speed, IDs::speed);
    read (step.stretchDiv, IDs::stretch_div);

    // The document may hold a number outside the enum's range, which falls back to forwards.
    if (step.playMode < PlayMode::forwards || step.playMode > PlayMode::stretchPingPongLegato)
        step.playMode = PlayMode::forwards;

    step.audio = list.getAudioData (row);
    step.gain = decibelsToGain (list.getGain (row));
    step.insert = readInsert (list, row);
    return step;
}

AmplitudeStep readStep (const AmplitudeListState& list, int row)
{
    const auto values = list.getStep (row);
    return { readHeader (list, row), values, decibelsToGain (values.gain), values.pan };
}

PitchStep readStep (const PitchListState& list, int row)
{
    return { readHeader (list, row), list.getStep (row) };
}

FilterStep readStep (const FilterListState& list, int row)
{
    return { readHeader (list, row), list.getStep (row) };
}

EffectStep readStep (const EffectListState& list, int row)
{
    const auto percent = list.getSends (row);
    // Percent to factor: 50 becomes 0.5.
    return { readHeader (list, row), percent.delay / 100.0, percent.reverb / 100.0, percent.plate / 100.0 };
}
} // namespace

template <typename Step>
template <typename ListState>
void ListSnapshot<Step>::read (const ListState& list)
{
    // The start rule is read like a row's, with a special index in place of the row number.
    startRule = readRule (list, ListStateBase::startRule);
    // Steps are pushed in row order, so the index of a step is its row number, which the resolved
    // rules count on.
    steps.clear();

    for (int row = 0, numRows = list.rowCount(); row < numRows; ++row)
        steps.push_back (readStep (list, row));
}

// The template's body is visible only here, so each pair of step and list state that is used
// elsewhere needs its line.
template void ListSnapshot<SampleStep>::read (const SampleListState&);
template void ListSnapshot<AmplitudeStep>::read (const AmplitudeListState&);
template void ListSnapshot<PitchStep>::read (const PitchListState&);
template void ListSnapshot<FilterStep>::read (const FilterListState&);
template void ListSnapshot<EffectStep>::read (const EffectListState&);
} // namespace zv
