#pragma once

#include "engine/dsp/Frame.h"
#include "engine/dsp/Signal.h"

#include <span>

namespace zv
{
/** An effect on one voice.

    Every insert has a prepare, which takes whatever memory it needs, and a start, which on the audio thread gives it a
    row's settings and the state of a new one. Stored settings may be anything, and are held in their ranges.
*/
class InsertBase
{
public:
    virtual ~InsertBase() = default;

    virtual void prepare (double newSampleRate) { sampleRate = newSampleRate; }

    /** In place. A modulation of 1 raises the insert's one modulated setting by that setting's range. */
    virtual void process (std::span<Frame>, const Signal<>& modulation) = 0;

    /** For an insert whose output never falls to silence after its input has: the level that it keeps wavering
        under once it has rung out. 0 for the others.
    */
    virtual float getResidueLevel() const { return 0.0f; }

protected:
    double sampleRate = 44100.0;
};
} // namespace zv
