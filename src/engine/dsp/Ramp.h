#pragma once

#include "engine/dsp/Signal.h"

namespace zv
{
/** Carries a parameter across one block in a straight line, from where the block before left it. */
class Ramp
{
public:
    explicit Ramp (double initial = 0.0) : start (initial), target (initial) {}

    /** The target is reached on the block's last sample. */
    void beginBlock (double newTarget, int blockLength)
    {
        if (blockLength == 0)
            return;

        start = target;
        target = newTarget;
        step = (target - start) / blockLength;
        elapsed = 0;
    }

    /** The values of the block's next samples. */
    Signal<> next (size_t length)
    {
        if (step == 0.0)
            return target;

        return { length, [this] (size_t) { return start + ++elapsed * step; } };
    }

    /** Moves on as next would, for a run that nobody hears. */
    void skip (size_t length) { elapsed += (int) length; }

private:
    double start, target, step = 0.0;
    int elapsed = 0;
};
} // namespace zv
