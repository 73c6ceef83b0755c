#pragma once

#include "engine/HeldNotes.h"

#include <juce_core/juce_core.h>

namespace zv
{
/** Picks each step's note from the held ones. It keeps its place from chord to chord. Audio thread. */
class Arpeggiator
{
public:
    enum class Mode
    {
        off, // the highest note
        up,
        down,
        upDown,  // turns without repeating the turning note
        upDown2, // plays the turning note twice
        random
    };

    /** The note for this step, from at least one held note, over that many further octaves. */
    int nextNote (Mode, int octaveRange, const HeldNotes&);

private:
    /** One place up or down the notes of all octaves. False, without moving, at the end of them. */
    bool climb (int numNotes, int octaveRange);
    bool descend (int numNotes);

    void advance (Mode, int numNotes, int octaveRange);
    void bounce (int numNotes, int octaveRange, bool repeatTurningNote);

    int index = 0, octave = 0;
    bool rising = true;
    juce::Random random;
};
} // namespace zv
