#pragma once

#include "engine/dsp/Signal.h"
#include "model/StepValues.h"

#include <algorithm>
#include <array>

namespace zv
{
/** An envelope of straight attack, hold, decay, sustain and release stages, between 0 and 1. Audio thread.

    Each sample hears the level that the samples before it have reached. The sample after the last one of the release
    finds the envelope done, and from there on the level stays as it is.
*/
class EnvelopeBase
{
public:
    /** Moves on by that many samples, and gives their levels. */
    Signal<> advance (size_t length);

    /** Moves on by that many samples, as advance does, but hands over each stage's part of them as a straight line
        instead of levels: piece (offset, count, startLevel, firstElapsed, slope) for the samples from offset on,
        whose levels are startLevel + (firstElapsed + i) * slope for i from 0 to count - 1, held within 0..1.
    */
    template <typename Piece>
    void advanceInPieces (size_t length, Piece&& piece)
    {
        for (size_t done = 0; done < length;)
        {
            leaveFinishedStages();

            const auto [stageLength, slope] = segments[stage];
            const auto part = std::min (length - done, stageLength - elapsed);
            piece (done, part, stageStartLevel, elapsed, slope);
            elapsed += part;
            done += part;
        }
    }

    /** How many more samples it takes to be done, the one that finds it so included, but at most the given number. */
    size_t samplesUntilDone (size_t atMost) const;

    /** Starts the release, which takes the level from where it is now to 0 over the length prepared for it. */
    void release();

    bool isDone() const { return stage == done; }

    /** The most pieces that advanceInPieces hands over for one run. */
    static constexpr size_t numStages = 6;

protected:
    enum class Sustain
    {
        fillsTheUnit,
        untilReleased
    };

    /** Starts the attack. A stage time of 1 lasts samplesPerUnit. */
    void start (double samplesPerUnit, const EnvelopeValues&, Sustain);

private:
    enum Stage : size_t
    {
        attack,
        hold,
        decay,
        sustain,
        releasing,
        done
    };

    static_assert (numStages == done + 1);

    struct Segment
    {
        size_t length = 0;
        double slope = 0.0;
    };

    static constexpr auto endless = ~size_t {} / 2;

    double level() const;
    void enter (size_t newStage);
    void leaveFinishedStages();
    static void fillRamp (std::span<double> levels, double startLevel, double firstIndex, double slope);

    std::array<Segment, done + 1> segments { { {}, {}, {}, {}, {}, { endless, 0.0 } } };
    size_t stage = done, elapsed = 0;
    double stageStartLevel = 0.0;
};

namespace FixedLength
{
/** Fits all its stages into one note, and ends by itself. */
class Envelope final : public EnvelopeBase
{
public:
    /** The stage times are fractions of the note. */
    void prepare (int lengthSamples, const EnvelopeValues& shape)
    {
        start (lengthSamples, shape, Sustain::fillsTheUnit);
    }
};
} // namespace FixedLength

namespace FreeTime
{
/** Sustains until it is released. */
class Envelope final : public EnvelopeBase
{
public:
    /** The stage times are seconds. */
    void prepare (double sampleRate, const EnvelopeValues& shape) { start (sampleRate, shape, Sustain::untilReleased); }
};
} // namespace FreeTime
} // namespace zv
