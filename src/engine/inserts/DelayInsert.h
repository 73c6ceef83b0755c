#pragma once

#include "engine/dsp/StereoDelay.h"
#include "engine/inserts/InsertBase.h"
#include "model/InsertParams.h"

namespace zv
{
/** An echo of up to 150 ms. Modulation moves its time. */
class DelayInsert final : public InsertBase
{
public:
    static constexpr double longestMs = 150.0;

    void prepare (double newSampleRate) override;
    void start (const InsertDelayParams&);
    void process (std::span<Frame>, const Signal<>& modulation) override;

private:
    int samplesFor (double milliseconds) const;

    StereoDelay delay;
    float timeMs = 0.0f, mix = 0.0f;
};
} // namespace zv
