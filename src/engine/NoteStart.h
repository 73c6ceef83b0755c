#pragma once

#include "engine/voices/Note.h"

namespace zv
{
class Modulator;

/** The moment at which a step falls. */
struct StepMoment
{
    double sampleRate = 44100.0, tickSamples = 0.0;
    double ppqPosition = 0.0; // of the block
    juce::int64 samplePosition = 0;
    int midiNote = 60;
};

/** Works out the note that a step plays. Whatever the rows hold, its places lie in or near the sample. Audio thread. */
Note makeNote (const StepRows&, const Modulator&, const StepMoment&);
} // namespace zv
