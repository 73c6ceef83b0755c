/*
 * Keeps a note's playhead within two bounds, which are worked out once when the note begins.
 * Reading tests them before each frame it steers; past one, the head turns round, wraps or ends
 * the note. Frames well inside skip that test.
 */
#include "engine/voices/StandardNote.h"

namespace zv
{
void StandardNote::beginRange (const PlayRange& newRange)
{
    range = newRange;

    if (range.isReverse())
    {
        lowerBound = range.loopEnable ? std::max (range.loopStart - range.loopLength, range.end) : range.end;
        // Played backwards, only the lower bound can be crossed.
        upperBound = std::numeric_limits<double>::max();
    }
    else
    {
        // Played through, the range ends past its last frame; a ping-pong turns on it.
        const auto endOfRange = range.isPingPong() ? range.end : range.end + 1.0;
        lowerBound = range.isPingPong() ? std::max (range.loopEnable ? range.loopStart : range.start, 0.0) : 0.0;
        upperBound = range.loopEnable ? range.loopStart + range.loopLength : endOfRange;
    }
}

inline bool StandardNote::steerAtBound (ReadHead& head) const
{
    if (range.isPingPong())
    {
        if (head.isForward() && head.position > upperBound)
        {
            // Reflects the overshoot: with the bound at 100, 100.6 becomes 99.4. Exactly 100 is
            // still read before turning.
            head.moveTo (upperBound - (head.position - upperBound));
            head.turnRound();
        }
        else if (! head.isForward() && head.position < lowerBound)
        {
            head.turnRound();
        }
    }
    else if (range.loopEnable)
    {
        // Moving by the loop's length keeps the overshoot: a loop from 100 to 150 takes 150.5 to
        // 100.5.
        head.wrapTo (head.position + (head.isForward() ? -range.loopLength : range.loopLength), range.loopLength);
    }
    else if (range.isOneShot())
    {
        return false;
    }
    else
    {
        head.moveTo (head.position - upperBound + range.loopStart);
    }

    head.position = std::max (head.position, 0.0);
    return true;
}

size_t StandardNote::readSample (std::span<Frame> frames, const Signal<>& rates)
{
    const auto fadeFrames = range.loopEnable && ! range.isPingPong() ? range.loopLength * range.loopFade : 0.0;
    // The quick read neither fades nor moves the partner, so a fading loop gets an empty stretch.
    const auto freeStretch = fadeFrames > 0.0 ? juce::Range<double>() : juce::Range (lowerBound, upperBound);

    return readSteered (frames, rates, fadeFrames, freeStretch, [this] (ReadHead& head)
                        { return (head.position >= lowerBound && head.position < upperBound) || steerAtBound (head); });
}
} // namespace zv
