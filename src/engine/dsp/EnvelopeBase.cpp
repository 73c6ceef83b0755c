#include "engine/dsp/EnvelopeBase.h"

#include "engine/dsp/Limits.h"

#include <algorithm>

namespace zv
{
void EnvelopeBase::start (double samplesPerUnit, const EnvelopeValues& shape, Sustain kind)
{
    const auto segment = [samplesPerUnit] (double time, double rise) -> Segment
    {
        const auto length = wholeSamples (samplesPerUnit * time);
        return { (size_t) length, length > 0 ? rise / length : 0.0 };
    };

    segments[attack] = segment (shape.attack, 1.0);
    segments[hold] = segment (shape.hold, 0.0);
    segments[decay] = segment (shape.decay, shape.sustain - 1.0);
    segments[releasing] = segment (shape.release, 0.0); // its slope is set when it begins

    const auto taken =
        segments[attack].length + segments[hold].length + segments[decay].length + segments[releasing].length;

    segments[sustain].length =
        kind == Sustain::untilReleased ? endless : (size_t) wholeSamples (samplesPerUnit - (double) taken);

    stage = attack;
    elapsed = 0;
    stageStartLevel = segments[attack].length == 0 ? 1.0 : 0.0;
}

Signal<> EnvelopeBase::advance (size_t length)
{
    if (length == 0)
        return level();

    leaveFinishedStages();

    if (const auto [stageLength, slope] = segments[stage]; slope == 0.0 && length <= stageLength - elapsed)
    {
        elapsed += length;
        return stageStartLevel;
    }

    // Each stage's part of the run is a straight line, worked out at each sample from the stage's start so that the
    // level does not depend on where runs begin, in a loop that the compiler packs.
    return Signal<>::filledBy (length,
                               [pieces = advanceInPieces (length)] (std::span<double> levels)
                               {
                                   for (const auto& piece : pieces)
                                       fillLevels (piece, levels.subspan (piece.offset, piece.count));
                               });
}

EnvelopeBase::Pieces EnvelopeBase::advanceInPieces (size_t length)
{
    Pieces pieces;

    for (size_t done = 0; done < length;)
    {
        leaveFinishedStages();

        const auto [stageLength, slope] = segments[stage];
        const auto part = std::min (length - done, stageLength - elapsed);
        pieces.add ({ done, part, elapsed, stageStartLevel, slope });
        elapsed += part;
        done += part;
    }

    return pieces;
}

void EnvelopeBase::fillLevels (const Piece& piece, std::span<double> levels)
{
    const auto [offset, count, firstElapsed, startLevel, slope] = piece;
    const auto firstIndex = (double) firstElapsed;

    for (int i = 0; i < (int) levels.size(); ++i)
        levels[(size_t) i] = startLevel + (firstIndex + i) * slope;

    // Rounding keeps a ramp moving one way, and it starts within 0..1, so whatever it overshoots comes last: the
    // levels are those of limit (level, 0.0, 1.0), without a comparison at each sample.
    const auto isBeyond = [slope] (double level) { return slope > 0.0 ? level > 1.0 : level < 0.0; };

    for (auto level = levels.rbegin(); level != levels.rend() && isBeyond (*level); ++level)
        *level = slope > 0.0 ? 1.0 : 0.0;
}

size_t EnvelopeBase::samplesUntilDone (size_t atMost) const
{
    if (isDone())
        return 0;

    auto count = segments[stage].length - elapsed + 1;

    for (auto later = stage + 1; later < done && count < atMost; ++later)
        count += segments[later].length;

    return std::min (count, atMost);
}

void EnvelopeBase::release()
{
    if (stage < releasing)
        enter (releasing);
}

double EnvelopeBase::level() const
{
    return limit (stageStartLevel + (double) elapsed * segments[stage].slope, 0.0, 1.0);
}

void EnvelopeBase::enter (size_t newStage)
{
    stageStartLevel = level();
    stage = newStage;
    elapsed = 0;

    // A release may begin at any level, and falls from there to nothing over its whole length.
    if (auto& [length, slope] = segments[releasing]; stage == releasing)
        slope = length > 0 ? -stageStartLevel / (double) length : 0.0;
}

void EnvelopeBase::leaveFinishedStages()
{
    while (elapsed == segments[stage].length)
        enter (stage + 1);
}
} // namespace zv
