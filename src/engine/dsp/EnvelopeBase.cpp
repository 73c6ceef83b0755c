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

    if (const auto [stageLength, slope] = segments[stage]; length <= stageLength - elapsed)
    {
        const auto before = (double) elapsed;
        elapsed += length;

        if (slope == 0.0)
            return stageStartLevel;

        // A loop of its own over a whole number, which the compiler packs, and then a copy.
        std::array<double, maxRunLength> levels;

        for (int i = 0; i < (int) length; ++i)
            levels[(size_t) i] = limit (stageStartLevel + (before + i) * slope, 0.0, 1.0);

        return { length, [&levels] (size_t i) { return levels[i]; } };
    }

    return { length, [this] (size_t)
             {
                 leaveFinishedStages();
                 const auto heard = level();
                 ++elapsed;
                 return heard;
             } };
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
