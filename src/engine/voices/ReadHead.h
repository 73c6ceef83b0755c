#pragma once

#include "engine/dsp/Frame.h"
#include "engine/dsp/Limits.h"
#include "engine/dsp/Signal.h"
#include "samples/AudioData.h"

#include <span>

namespace zv
{
/** A voice's place in its sample, with a partner that plays on from where the last jump left, for fading across. */
class ReadHead
{
public:
    ReadHead() = default;

    /** The data must have frames. */
    ReadHead (const AudioData& data, double firstPosition, bool backwards)
        : position (firstPosition),
          left (data.getBuffer().getReadPointer (0)),
          right (data.getBuffer().getReadPointer (1)),
          lastFrame (data.getNumFrames() - 1),
          direction (backwards ? -1 : 1),
          partner (firstPosition)
    {
    }

    bool isForward() const { return direction > 0; }
    void turnRound() { direction = -direction; }

    /** Goes to a place, or to the last frame if that is nearer. */
    void moveTo (double place) { position = std::min (place, (double) lastFrame); }

    /** Goes round a loop of that length, arriving at the given place. */
    void wrapTo (double place, double loopLength)
    {
        partner = position;
        fadeProgress -= loopLength;
        moveTo (place);
    }

    /** Goes to a place and begins a new fade. */
    void jumpTo (double place)
    {
        partner = std::exchange (position, place);
        fadeProgress = 0.0;
    }

    Frame read() const { return readAt (position); }

    Frame readFading (double fadeLength) const
    {
        if (fadeProgress >= fadeLength)
            return read();

        const auto weight = (float) limit (fadeProgress / fadeLength, 0.0, 1.0);
        return read() * weight + readAt (partner) * (1.0f - weight);
    }

    void advance (double rate)
    {
        fadeProgress += rate;
        position += direction * rate;
        partner += direction * rate;
    }

    /** Reads and advances from frames[index] on, for as long as the position is in that stretch; gives the index it
        came to. This is the quick way for a voice without fades: it checks nothing else and leaves the partner behind.
    */
    size_t readWhileWithin (juce::Range<double> stretch, std::span<Frame> frames, const Signal<>& rates, size_t index)
    {
        const auto lowest = std::max (stretch.getStart(), 1.0), end = std::min (stretch.getEnd(), (double) lastFrame);

        if (rates.isSteady())
            return readWithin (lowest, end, frames, index, [step = direction * rates[0]] (size_t) { return step; });

        return readWithin (lowest, end, frames, index, [this, &rates] (size_t i) { return direction * rates[i]; });
    }

    double position = 0.0; // in frames; a place outside the sample reads the nearest frame

private:
    /** The loop of readWhileWithin, with the step from each frame to the next given by stepAt (index). */
    template <typename StepAt>
    size_t readWithin (double lowest, double end, std::span<Frame> frames, size_t index, StepAt&& stepAt)
    {
        auto place = position; // a local, so that it can stay in a register

        for (; index < frames.size() && place >= lowest && place < end; ++index)
        {
            frames[index] = interpolate (place, (int) place + direction);
            place += stepAt (index);
        }

        position = place;
        return index;
    }

    /** Interpolates towards the next frame in the direction of play. Backwards that adds a faint grain, which is part
        of the sound of stored songs.
    */
    Frame readAt (double place) const
    {
        const auto inside = limit (place, 0.0, lastFrame);
        return interpolate (inside, limit ((int) inside + direction, 0, lastFrame));
    }

    Frame interpolate (double place, int next) const
    {
        const auto here = (int) place;
        const Frame a { left[here], right[here] }, b { left[next], right[next] };
        return a + (b - a) * (float) (place - here);
    }

    const float *left = nullptr, *right = nullptr;
    int lastFrame = 0, direction = 1;
    double partner = 0.0, fadeProgress = 0.0;
};
} // namespace zv
