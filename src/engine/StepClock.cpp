#include "engine/StepClock.h"

#include <cmath>

namespace zv
{
double StepClock::tickSamples (double sampleRate, double bpm, Timing timing)
{
    const auto straight = sampleRate * 60.0 / (bpm * 4.0) * 0.25;
    return timing == Timing::triplet ? straight * 2.0 / 3.0 : timing == Timing::dotted ? straight * 1.5 : straight;
}

void StepClock::beginBlock (double samplesPerTick)
{
    tick = samplesPerTick;
    earliestGridLine = 0;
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

bool StepClock::findGridLine (juce::int64 position)
{
    // The remainder is slow to work out, but it also tells how long it need not be asked for again.
    const auto pastLine = std::fmod ((double) position, tick);
    earliestGridLine = position + wholeSamples (tick - pastLine);
    return pastLine < 1.0;
}
} // namespace zv
