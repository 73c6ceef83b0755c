#pragma once

#include "engine/dsp/Limits.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <utility>

namespace zv
{
/** Says at which samples a step falls: at every note-on, and after that whenever a step's length has run out.

    Lengths are counted in ticks, which are sixty-fourth notes on the song's grid, or in samples for a free-time step.
    The grid is the song's beats wherever the host says where they are, so its lines follow every change of tempo and
    every jump or loop of the song. Audio thread.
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

    /** Where the block's first sample stands on the grid, in samples at the block's tempo: a line falls wherever that
        is a whole number of ticks. Within a block the position rises by one at each sample; between blocks it may
        jump, and a block that goes on from where the last one ended keeps its lines however the tempo has changed.
        Lines before the song's start count for nothing.
    */
    void beginBlock (double samplesPerTick, double gridPosition);

    double getTickSamples() const { return tick; }

    /** A step is due at this very sample. */
    void noteOn();

    /** Call it once for every sample of the block, in order. Only while the pattern runs on by itself do steps follow
        without a note-on.
    */
    bool isStepDue (int sampleInBlock, bool runsOn)
    {
        freeSamplesLeft -= freeSamplesLeft > 0 ? 1 : 0;

        // A line under a note-on's step is used up by it.
        const auto isOnLine = passLines (sampleInBlock);

        if ((isNoteOnStep = std::exchange (noteOnPending, false)))
        {
            holdOffSamples = noteOnHoldOff();
            return true;
        }

        holdOffSamples -= holdOffSamples > 0 ? 1 : 0;

        if (! runsOn || holdOffSamples > 0 || ! (isFreeTime ? freeSamplesLeft == 0 : isOnLine))
            return false;

        ticksLeft -= ticksLeft > 0 ? 1 : 0;
        return ticksLeft <= 0;
    }

    /** Moves on over the rest of the block as the calls of isStepDue would while the pattern does not run on, and no
        note-on waits.
    */
    void skip (int fromSample, int numSamples)
    {
        jassert (! noteOnPending);
        freeSamplesLeft = std::max (0, freeSamplesLeft - numSamples);
        holdOffSamples = std::max (0, holdOffSamples - numSamples);

        if (numSamples > 0)
            passLines (fromSample + numSamples - 1);
    }

    /** Times the step that has just begun; a length of 0 ticks means free time. Until this is called, a step that was
        due stays due at every further tick.
    */
    void beginStep (int lengthTicks, int freeTimeSamples);

private:
    /** A note played a little before a grid line belongs to that line. A free-time step lasts its own time. */
    int noteOnHoldOff() const { return isFreeTime ? 0 : wholeSamples (tick * 0.666); }

    /** Whether a line falls on this sample, or has fallen since the last sample asked about. */
    bool passLines (int sampleInBlock)
    {
        samplesSeen = sampleInBlock + 1;

        if (sampleInBlock < nextLineSample)
            return false;

        findNextLine (sampleInBlock);
        return true;
    }

    void findNextLine (int pastSample);
    void aimAtLine();

    double tick = 1.0, blockStart = 0.0;
    juce::int64 nextLine = 0; // the index of the line to come, counted in ticks from the song's start
    juce::int64 nextLineSample = 0;
    int samplesSeen = 0;
    bool hasGrid = false;
    int ticksLeft = 0, freeSamplesLeft = 0, holdOffSamples = 0;
    bool isFreeTime = false, noteOnPending = false, isNoteOnStep = false;
};
} // namespace zv
