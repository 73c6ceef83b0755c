#pragma once

#include "formats/clap/Abi.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace zv::clap
{
/** The host's transport as the processor asks for it. Audio thread. */
class PlayHead final : public juce::AudioPlayHead
{
public:
    /** Starts over at the top of the song. */
    void prepare (double newSampleRate);

    /** Takes the host's word on where the song stands. Null is a host without a transport, which counts as stopped:
        the processor then keeps time by itself, at its default tempo.
    */
    void follow (const abi::TransportEvent*);

    /** Moves on over samples that have been rendered. */
    void advance (std::int64_t numSamples);

    juce::Optional<PositionInfo> getPosition() const override { return position; }

private:
    PositionInfo position;
    double sampleRate = 44100.0;
};
} // namespace zv::clap
