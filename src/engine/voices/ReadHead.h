#pragma once

#include "engine/dsp/Frame.h"
#include "engine/dsp/Limits.h"
#include "engine/dsp/Signal.h"
#include "samples/AudioData.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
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
        {
            const auto step = direction * rates[0];
            const auto stepAt = [step] (size_t) { return step; };
            index = readInside (frames, index, framesSurelyWithin (lowest, end, step > 0.0 ? 1 : -1, std::abs (step)),
                                stepAt);
            return readWithin (lowest, end, frames, index, stepAt);
        }

        const auto moving = rates.movingValues (frames.size());
        const auto stepAt = [sign = (double) direction, moving] (size_t i) { return sign * moving[i]; };
        const auto surely = framesSurelyWithin (lowest, end, direction, rateBound (moving, index));
        index = readInside (frames, index, surely, stepAt);
        return readWithin (lowest, end, frames, index, stepAt);
    }

    double position = 0.0; // in frames; a place outside the sample reads the nearest frame

private:
    /** How many frames from the position on surely read inside the stretch from lowest up to end, moving in that
        direction by steps of no more than largest. It errs on the short side, by more than the rounding of all the
        steps of a run could move the position.
    */
    size_t framesSurelyWithin (double lowest, double end, int towards, double largest) const
    {
        if (! (position >= lowest && position < end && largest >= 0.0))
            return 0;

        const auto room = towards > 0 ? end - position : position - lowest;
        const auto margin = 1.0e-9 * (std::abs (lowest) + std::abs (end) + largest * (double) maxRunLength);
        const auto steps = largest == 0.0 ? (double) maxRunLength : (room - margin) / largest;
        return steps >= 1.0 ? (size_t) std::min (steps, (double) maxRunLength) : 0;
    }

    /** A bound on the rates from index on, at least as large as the largest of them, or -1 if any is below 0 or not a
        number, which would move the position back against its direction of play or nowhere that can be known
        beforehand. For numbers of one sign, the order of their bits is that of their values, so the bits of all of
        them together make a number at least as large as each, with the sign of any negative one. That takes one
        packed operation for every two rates; it can overshoot the largest by less than twice, or by far if the rates
        straddle a power of 2 above 1, which only shortens the stretch read without checks.
    */
    static double rateBound (std::span<const double> rates, size_t index)
    {
        std::uint64_t bits = 0;

        for (const auto rate : rates.subspan (std::min (index, rates.size())))
            bits |= std::bit_cast<std::uint64_t> (rate);

        const auto bound = std::bit_cast<double> (bits);
        return bound >= 0.0 ? bound : -1.0; // not a number gives -1 as well
    }

    /** Reads that many frames from frames[index] on, or as many as there are, without checking where they lie, with
        the step from each frame to the next given by stepAt (index). The position moves by the same sums as in
        readWithin; the frames go in groups of four, whose conversions the processor can overlap.
    */
    template <typename StepAt>
    size_t readInside (std::span<Frame> frames, size_t index, size_t count, StepAt&& stepAt)
    {
        constexpr size_t group = 4;
        const Channels channels { left, right };
        const auto last = std::min (frames.size(), index + count);
        auto place = position;

        for (; index + group <= last; index += group)
        {
            std::array<double, group> places;

            for (size_t k = 0; k < group; ++k)
                place = (places[k] = place) + stepAt (index + k);

            for (size_t k = 0; k < group; ++k)
                frames[index + k] = interpolate (channels, places[k], (std::ptrdiff_t) places[k] + direction);
        }

        for (; index < last; ++index)
        {
            frames[index] = interpolate (channels, place, (std::ptrdiff_t) place + direction);
            place += stepAt (index);
        }

        position = place;
        return index;
    }

    /** The loop of readWhileWithin, with the step from each frame to the next given by stepAt (index). */
    template <typename StepAt>
    size_t readWithin (double lowest, double end, std::span<Frame> frames, size_t index, StepAt&& stepAt)
    {
        const Channels channels { left, right };
        auto place = position; // a local, so that it can stay in a register

        for (; index < frames.size() && place >= lowest && place < end; ++index)
        {
            frames[index] = interpolate (channels, place, (std::ptrdiff_t) place + direction);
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

    /** The sample's two channels, copied into a local so that writing frames cannot make them be read again. */
    struct Channels
    {
        const float *left, *right;
    };

    Frame interpolate (double place, std::ptrdiff_t next) const { return interpolate ({ left, right }, place, next); }

    /** The place must lie between 0 and the last frame. Its indices are as wide as a pointer, which spares the
        widening of each one before it is used. */
    static Frame interpolate (Channels channels, double place, std::ptrdiff_t next)
    {
        const auto here = (std::ptrdiff_t) place;
        const Frame a { channels.left[here], channels.right[here] }, b { channels.left[next], channels.right[next] };
        return a + (b - a) * (float) (place - here);
    }

    const float *left = nullptr, *right = nullptr;
    int lastFrame = 0, direction = 1;
    double partner = 0.0, fadeProgress = 0.0;
};
} // namespace zv
