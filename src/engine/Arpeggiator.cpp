/*
 * Each call plays the note at the current place, an index into the held notes plus an octave, and
 * then moves that place on for the next step.
 */
#include "engine/Arpeggiator.h"

namespace zv
{
int Arpeggiator::nextNote (Mode mode, int octaveRange, const HeldNotes& held)
{
    if (mode == Mode::off)
        return held.highest();

    // The chord may have shrunk since the last step. The octave is kept.
    if (index >= held.size())
        index = 0;

    const auto note = held[index] + 12 * octave;
    advance (mode, held.size(), octaveRange);

    return note != 0 ? note : held[index];
}

void Arpeggiator::advance (Mode mode, int numNotes, int octaveRange)
{
    switch (mode)
    {
        case Mode::up:
            index = (index + 1) % numNotes;
            octave = index == 0 ? (octave + 1) % (octaveRange + 1) : octave;
            break;

        case Mode::down:
            if (! descend (numNotes))
            {
                index = numNotes - 1;
                octave = octaveRange;
            }
            break;

        case Mode::upDown:
        case Mode::upDown2: bounce (numNotes, octaveRange, mode == Mode::upDown2); break;

        case Mode::random:
            index = random.nextInt (numNotes);
            octave = random.nextInt (octaveRange + 1);
            break;

        case Mode::off: break;
    }
}

// Three notes in one octave give the indices 0 1 2 1 0 1, or 0 1 2 2 1 0 0 1 with the turning note
// repeated.
void Arpeggiator::bounce (int numNotes, int octaveRange, bool repeatTurningNote)
{
    if (octaveRange == 0)
        octave = 0;

    const auto move = [&] { return rising ? climb (numNotes, octaveRange) : descend (numNotes); };

    if (move())
        return;

    rising = ! rising;

    if (repeatTurningNote)
        return;

    // A single note turns at the top of the range, also when the range has just been lowered beneath it.
    if (numNotes == 1)
        octave = std::min (octave, octaveRange);

    // One note without further octaves cannot move either way, and the place stays.
    move();
}

bool Arpeggiator::climb (int numNotes, int octaveRange)
{
    // An octave left above a range that has been lowered counts as the top too.
    if (index + 1 == numNotes && octave >= octaveRange)
        return false;

    index = (index + 1) % numNotes;
    octave += index == 0 ? 1 : 0;
    return true;
}

bool Arpeggiator::descend (int numNotes)
{
    if (index == 0 && octave == 0)
        return false;

    // Tests the old index, so it has to come before the index changes.
    octave -= index == 0 ? 1 : 0;
    index = (index + numNotes - 1) % numNotes;
    return true;
}
} // namespace zv
