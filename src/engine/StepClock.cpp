#include "engine/StepClock.h"

#include <cmath>

namespace zv
{
namespace
{
// Positions that a host gives in beats come back a little off whole samples; a line this close to one is on it.
constexpr double onSampleSamples = 1.0e-3;

// Beyond this, a double no longer tells one sample from the next.
constexpr double furthestGridPosition = 1.0e15;

/** A whole number of ticks or samples, held where an int64 can count on from it. */
juce::int64 wholeCount (double count)
{
    return (juce::int64) limit (count, -4.0e18, 4.0e18);
}
} // namespace

double StepClock::tickSamples (double sampleRate, double bpm, Timing timing)
{
    const auto straight = sampleRate * 60.0 / (bpm * 4.0) * 0.25;
    return timing == Timing::triplet ? straight * 2.0 / 3.0 : timing == Timing::dotted ? straight * 1.5 : straight;
}

void StepClock::beginBlock (double samplesPerTick, double gridPosition)
{
    const auto position = limit (gridPosition, -furthestGridPosition, furthestGridPosition);
    const auto newTick = limit (samplesPerTick, 1.0e-6, 1.0e15);
    const auto ticksExpected = (blockStart + samplesSeen) / tick;

    // Off by more than a sample from where the last block ended, the song has jumped, and its lines start again from
    // where it now stands.
    const auto goesOn = hasGrid && std::abs (position / newTick - ticksExpected) * newTick <= 1.0;

    tick = newTick;
    blockStart = position;
    samplesSeen = 0;
    hasGrid = true;

    if (! goesOn)
        nextLine = std::max (juce::int64 { 0 }, wholeCount (std::ceil ((position - onSampleSamples) / tick)));

    aimAtLine();
}

void StepClock::noteOn()
{
    ticksLeft = 0;
    noteOnPending = true;
}

void StepClock::beginStep (int lengthTicks, int freeTimeSamples)
{
    ticksLeft = lengthTicks;
    isFreeTime = lengthTicks == 0;
    freeSamplesLeft = freeTimeSamples;

    // The note-on's step waits by its own row's timing, not by that of the row before.
    if (std::exchange (isNoteOnStep, false))
        holdOffSamples = noteOnHoldOff();
}

void StepClock::findNextLine (int pastSample)
{
    const auto reached = wholeCount (std::floor ((blockStart + pastSample + onSampleSamples) / tick));
    nextLine = std::max (nextLine + 1, reached + 1);
    aimAtLine();
}

void StepClock::aimAtLine()
{
    // The first sample at or after the line; never one that has been asked about already.
    const auto offset = std::ceil ((double) nextLine * tick - blockStart - onSampleSamples);
    nextLineSample = std::max ((juce::int64) samplesSeen, wholeCount (offset));
}
} // namespace zv
