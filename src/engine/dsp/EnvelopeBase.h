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

    /** A stage's part of a run, as a straight line: the levels of samples offset to offset + count - 1 of the run
        are startLevel + (firstElapsed + i) * slope, for i from 0 on, held within 0..1.
    */
    struct Piece
    {
        size_t offset = 0, count = 0, firstElapsed = 0;
        double startLevel = 0.0, slope = 0.0;
    };

    /** The pieces of one run, in order: one for each stage it touches. */
    struct Pieces
    {
        /** A run that stands still at that level. */
        static Pieces still (size_t length, double level)
        {
            Pieces pieces;
            pieces.add ({ 0, length, 0, level, 0.0 });
            return pieces;
        }

        void add (const Piece& piece) { items[size++] = piece; }
        auto begin() const { return items.begin(); }
        auto end() const { return items.begin() + (std::ptrdiff_t) size; }
        bool isSteady() const { return size == 1 && items[0].slope == 0.0; }

        std::array<Piece, 6> items;
        size_t size = 0;
    };

    /** Moves on by that many samples, as advance does, but gives the pieces of the run instead of its levels. */
    Pieces advanceInPieces (size_t length);

    /** The levels of a piece, as many as it has, in a loop that packs. */
    static void fillLevels (const Piece&, std::span<double> levels);

    /** How many more samples it takes to be done, the one that finds it so included, but at most the given number. */
    size_t samplesUntilDone (size_t atMost) const;

    /** Starts the release, which takes the level from where it is now to 0 over the length prepared for it. */
    void release();

    bool isDone() const { return stage == done; }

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

    static_assert (std::tuple_size_v<decltype (Pieces::items)> == done + 1, "a run touches each stage at most once");

    struct Segment
    {
        size_t length = 0;
        double slope = 0.0;
    };

    static constexpr auto endless = ~size_t {} / 2;

    double level() const;
    void enter (size_t newStage);
    void leaveFinishedStages();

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
