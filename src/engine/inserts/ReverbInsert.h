#pragma once

#include "engine/inserts/InsertBase.h"
#include "model/InsertParams.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace zv
{
/** A room of the voice's own. Modulation moves its size. */
class ReverbInsert final : public InsertBase
{
public:
    void prepare (double newSampleRate) override;
    void start (const InsertReverbParams&);
    void process (std::span<Frame>, const Signal<>& modulation) override;
    float getResidueLevel() const override;

private:
    juce::Reverb reverb;
    juce::Reverb::Parameters settings;
    float size = 0.0f;
};
} // namespace zv
