#pragma once

#include "engine/dsp/Limits.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <utility>

namespace zv
{
/** Says at which samples a step falls: at every note-on, and after that whenever a step's length has run out.

    Lengths are counted in ticks, which are sixty-fourth notes on the grid of the song position, or in samples for a
    free-time step. Audio thread.
*/
class StepClock
{
public:
    enum class Timing
    {
        straight,
        triplet,
        dotted
    };

    static double tickSamples (double sampleRate, double bpm, Timing);

    /** Within a block the song position rises by one at each sample; between blocks it may jump. */
    void beginBlock (double samplesPerTick);

    double getTickSamples() const { return tick; }

    /** A step is due at this very sample. */
    void noteOn();

    /** Call it once for every sample. Only while the pattern runs on by itself do steps follow without a note-on. */
    bool isStepDue (juce::int64 position, bool runsOn)
    {
        freeSamplesLeft -= freeSamplesLeft > 0 ? 1 : 0;

        if ((isNoteOnStep = std::exchange (noteOnPending, false)))
        {
            holdOffSamples = noteOnHoldOff();
            return true;
        }

        holdOffSamples -= holdOffSamples > 0 ? 1 : 0;

        if (! runsOn || position <= 0 || holdOffSamples > 0
            || ! (isFreeTime ? freeSamplesLeft == 0 : isOnGrid (position)))
            return false;

        ticksLeft -= ticksLeft > 0 ? 1 : 0;
        return ticksLeft <= 0;
    }

    /** Moves on as that many calls of isStepDue would while the pattern does not run on, and no note-on waits. */
    void skip (int numSamples)
    {
        jassert (! noteOnPending);
        freeSamplesLeft = std::max (0, freeSamplesLeft - numSamples);
        holdOffSamples = std::max (0, holdOffSamples - numSamples);
    }

    /** Times the step that has just begun; a length of 0 ticks means free time. Until this is called, a step that was
        due stays due at every further tick.
    */
    void beginStep (int lengthTicks, int freeTimeSamples);

private:
    /** A note played a little before a grid line belongs to that line. A free-time step lasts its own time. */
    int noteOnHoldOff() const { return isFreeTime ? 0 : wholeSamples (tick * 0.666); }

    bool isOnGrid (juce::int64 position) { return position >= earliestGridLine && findGridLine (position); }
    bool findGridLine (juce::int64 position);

    double tick = 1.0;
    juce::int64 earliestGridLine = 0;
    int ticksLeft = 0, freeSamplesLeft = 0, holdOffSamples = 0;
    bool isFreeTime = false, noteOnPending = false, isNoteOnStep = false;
};
} // namespace zv
