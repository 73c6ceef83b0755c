#pragma once

#include <juce_core/juce_core.h>

namespace zv::host
{
/** Where the song stands at the start of a block. */
struct Transport
{
    double bpm = 120.0;
    bool isPlaying = true;
    juce::int64 positionSamples = 0;
    double positionBeats = 0.0;

    /** Moves on by one block; a stopped song stays where it is. */
    void advance (int numSamples, double sampleRate)
    {
        if (! isPlaying)
            return;

        positionSamples += numSamples;
        positionBeats += numSamples / sampleRate * bpm / 60.0;
    }
};
} // namespace zv::host
