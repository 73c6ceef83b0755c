#pragma once

#include "engine/inserts/InsertBase.h"
#include "model/InsertParams.h"

#include <array>

namespace zv
{
/** A chain of first-order all-passes with feedback. Modulation moves its position between its two frequencies. */
class PhaserInsert final : public InsertBase
{
public:
    void start (const InsertPhaserParams&);
    void process (std::span<Frame>, const Signal<>& modulation) override;

private:
    static constexpr int maxStages = 18;

    struct Channel
    {
        std::array<double, maxStages> stages {};
        float lastOutput = 0.0f;
    };

    double allPass (Channel&, float input, double coefficient) const;

    Channel left, right;
    size_t numStages = 0;
    float depth = 0.0f, feedback = 0.0f, position = 0.0f;
    float lowest = 0.0f, highest = 0.0f; // as parts of half the sample rate
};
} // namespace zv
