#pragma once

#include "model/InsertParams.h"
#include "model/StepValues.h"
#include "samples/AudioData.h"

#include <memory>
#include <vector>

/*  The engine's copies of the list rows: gains are factors, sends are fractions, and rows are named by position. */
namespace zv
{
/** In place of a row position: a list that has not started, or a row that has been removed. */
constexpr int noRow = -1;

/** A rule that picks a row. On a list, it says where the list starts. */
struct ListStartRule
{
    FollowRule followRule = FollowRule::next;
    int stepChoice = 0, randomStart = 0, randomEnd = 0; // each may be noRow
    std::vector<int> randomChoices;                     // for that rule, never empty
};

/** What every row has: its id, and the rule by which its list moves on from it. */
struct StepHeader : ListStartRule
{
    int rowId = 0;
    int stepRepeat = 1;
};

struct InsertSettings
{
    InsertType type = InsertType::none;
    InsertFilterParams filter;
    InsertPhaserParams phaser;
    InsertReverbParams reverb;
    InsertDelayParams delay;
    InsertBitcrushParams crusher;
};

struct SampleStep : StepHeader
{
    std::shared_ptr<const AudioData> audio; // may be null, or not ready
    int length = 0;                         // sixty-fourth notes; 0 is free time
    double freeTime = defaultFreeTimeMs;    // milliseconds
    double gain = 1.0;
    double tune = 0.0;                           // semitones
    juce::int64 sampleStart = 0, sampleEnd = -1; // frames; -1 is the end of the data
    PlayMode playMode = PlayMode::forwards;      // always a named one
    bool bpmEnable = false;
    double bpm = 145.0;
    bool loopEnable = false;
    int loopLength = 10;   // frames
    double loopFade = 0.0; // a part of the loop
    double speed = 1.0, stretchDiv = 50.0;
    InsertSettings insert;
};

struct AmplitudeStep : StepHeader
{
    EnvelopeValues envelope;
    double gain = 1.0, pan = 0.0;
};

struct PitchStep : StepHeader, PitchStepValues
{
};

struct FilterStep : StepHeader, FilterStepValues
{
};

struct EffectStep : StepHeader
{
    double delaySend = 0.0, reverbSend = 0.0, plateSend = 0.0;
};

/** The five rows that make one step. Valid until the next block begins. */
struct StepRows
{
    const SampleStep& sample;
    const AmplitudeStep& amplitude;
    const PitchStep& pitch;
    const FilterStep& filter;
    const EffectStep& effect;
};
} // namespace zv
