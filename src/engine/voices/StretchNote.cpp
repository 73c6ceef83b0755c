#include "engine/voices/StretchNote.h"

#include <cmath>

namespace zv
{
void StretchNote::beginRange (const PlayRange& newRange)
{
    range = newRange;

    const auto span = std::trunc (std::abs (range.end - range.start));
    segmentSamples = wholeSamples (span / range.flux);
    segmentFrames = span / range.flux * range.speed;
    samplesIntoSegment = 0;
    windowMovesForward = ! range.isReverse();
}

bool StretchNote::moveWindow()
{
    auto& window = range.loopStart;
    window = std::trunc (window + (windowMovesForward ? segmentFrames : -segmentFrames));

    const auto hasLeftTheRange = windowMovesForward ? window > range.end : window < std::min (range.start, range.end);

    if (! hasLeftTheRange)
        return true;

    if (range.isOneShot())
        return false;

    if (range.isPingPong())
    {
        window = windowMovesForward ? range.end - range.loopLength : range.start;
        windowMovesForward = ! windowMovesForward;
    }
    else
    {
        window += range.start - range.end;
    }

    return true;
}

inline bool StretchNote::steer (ReadHead& head)
{
    if (++samplesIntoSegment >= segmentSamples)
    {
        samplesIntoSegment = 0;

        if (! moveWindow())
            return false;

        head.jumpTo (range.loopStart);
    }

    if (range.isReverse())
    {
        if (head.position < range.end)
            head.wrapTo (2.0 * range.loopStart + range.loopLength - head.position, range.loopLength);
    }
    else if (head.position >= std::min (range.loopStart + range.loopLength, range.end))
    {
        head.wrapTo (head.position - range.loopLength, range.loopLength);
    }

    return true;
}

size_t StretchNote::readSample (std::span<Frame> frames, const Signal<>& rates)
{
    return readSteered (frames, rates, range.loopLength * range.loopFade, {},
                        [this] (ReadHead& head) { return steer (head); });
}
} // namespace zv
