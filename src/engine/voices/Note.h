#pragma once

#include "engine/Steps.h"

namespace zv
{
/** The part of a sample that a note plays and the way it moves there. Places are frames of the sample. */
struct PlayRange
{
    PlayMode motion = PlayMode::forwards; // one of the six plain modes
    double position = 0.0;                // where the note begins
    double start = 0.0, end = 0.0;        // in reverse the start is the higher of the two

    bool loopEnable = false;
    double loopStart = 0.0; // in reverse, the loop lies below it
    double loopLength = 0.0;
    double loopFade = 0.0; // a part of the loop

    double speed = 1.0, flux = 100.0; // for stretching

    bool isReverse() const { return motion == PlayMode::reverse; }
    bool isPingPong() const { return motion == PlayMode::pingPong || motion == PlayMode::pingPongLegato; }
    bool isLegato() const { return motion == PlayMode::loopLegato || motion == PlayMode::pingPongLegato; }
    bool isOneShot() const { return motion == PlayMode::forwards || isReverse(); }
};

/** All that a voice needs to play one step: the five rows, with the modulation of that moment added. */
struct Note
{
    /** Null when there is nothing to play. The sample cache keeps the data, so the audio thread never frees it. */
    const AudioData* audio = nullptr;
    int rowId = noRow;
    PlayRange range;

    int stepSamples = 0;   // how long the step lasts
    int lengthSamples = 0; // what a fixed-length envelope spans

    double gain = 0.0, pan = 0.0;
    double semitones = 0.0; // from the recorded pitch

    EnvelopeValues amplitude;
    PitchStepValues pitch;
    FilterStepValues filter;
    InsertSettings insert;
};
} // namespace zv
