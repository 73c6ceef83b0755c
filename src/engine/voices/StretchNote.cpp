#include "engine/voices/StretchNote.h"

#include "engine/dsp/FadeOut.h"

#include <cmath>

namespace zv
{
namespace
{
constexpr double endFadeSeconds = 0.004; // as short as a fade gets without a click
}

void StretchNote::beginRange (const PlayRange& newRange)
{
    range = newRange;

    const auto span = std::trunc (std::abs (range.end - range.start));
    segmentSamples = wholeSamples (span / range.flux);
    segmentFrames = span / range.flux * range.speed;
    samplesIntoSegment = 0;
    windowMovesForward = ! range.isReverse();

    fadeSamples = std::max (1, wholeSamples (endFadeSeconds * getSampleRate()));
    fadeSamplesLeft = 0;
}

double StretchNote::windowLength() const
{
    return std::max (1.0, std::min (range.loopLength, std::abs (range.end - range.start) + 1.0));
}

/** In reverse the window is read downwards from its start. */
double StretchNote::windowStart() const
{
    if (range.isReverse())
        return std::max (range.loopStart, range.end + windowLength() - 1.0);

    return std::min (range.loopStart, range.end + 1.0 - windowLength());
}

bool StretchNote::moveWindow()
{
    auto& window = range.loopStart;
    const auto before = window;
    window = std::trunc (window + (windowMovesForward ? segmentFrames : -segmentFrames));

    const auto hasLeftTheRange = windowMovesForward ? window > range.end : window < std::min (range.start, range.end);

    if (! hasLeftTheRange)
        return true;

    if (range.isOneShot())
    {
        window = before; // where it fades out
        return false;
    }

    if (range.isPingPong())
    {
        window = windowMovesForward ? range.end + 1.0 - range.loopLength : range.start;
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
    ++framesSteered;

    if (fadeSamplesLeft > 0)
    {
        if (--fadeSamplesLeft == 0)
            return false;
    }
    else if (++samplesIntoSegment >= segmentSamples)
    {
        samplesIntoSegment = 0;

        if (moveWindow())
        {
            head.jumpTo (windowStart());
        }
        else
        {
            fadeSamplesLeft = fadeSamples;
            fadeBegan = true;
            fadeBeganAt = framesSteered - 1;
        }
    }

    // The window's loop: read downwards in reverse, it goes round at the lowest frame of the range.
    const auto length = windowLength();

    if (range.isReverse())
    {
        if (head.position < range.end)
            head.wrapTo (head.position + length, length);
    }
    else if (head.position >= windowStart() + length)
    {
        head.wrapTo (head.position - length, length);
    }

    return true;
}

size_t StretchNote::readSample (std::span<Frame> frames, const Signal<>& rates)
{
    const auto wasFading = fadeSamplesLeft > 0;
    const auto samplesLeftBefore = fadeSamplesLeft;
    framesSteered = 0;
    fadeBegan = false;

    const auto numRead = readSteered (frames, rates, range.loopLength * range.loopFade, {},
                                      [this] (ReadHead& head) { return steer (head); });

    fadeOut (frames.first (numRead), wasFading, samplesLeftBefore);
    return numRead;
}

/** Fades the frames read since the one-shot ran out of its marked part. */
void StretchNote::fadeOut (std::span<Frame> frames, bool wasFading, int samplesLeftBefore) const
{
    if (! wasFading && ! fadeBegan)
        return;

    const auto first = wasFading ? size_t { 0 } : fadeBeganAt;

    for (auto i = first; i < frames.size(); ++i)
    {
        // How much of the fade is left at this frame: all of it at the frame where it begins.
        const auto left = wasFading ? samplesLeftBefore - 1 - (int) i : fadeSamples - (int) (i - first);
        frames[i] = frames[i] * fadeOutGain (left, fadeSamples);
    }
}
} // namespace zv
