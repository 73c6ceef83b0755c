#pragma once

#include "host/Playback.h"

#include <atomic>
#include <functional>

namespace zv::host
{
/** Renders a playback at the pace of a sound card, on a thread of its own, for as long as it exists. */
class AudioThread final : private juce::Thread
{
public:
    /** Is shown each block, on the audio thread. */
    using Listener = std::function<void (const juce::AudioBuffer<float>&)>;

    /** The MIDI goes into the first block. */
    AudioThread (Playback&, juce::MidiBuffer openingMidi, Listener = {});
    ~AudioThread() override;

    juce::int64 getNumSamplesRendered() const { return numSamplesRendered; }

private:
    void run() override;

    Playback& playback;
    juce::MidiBuffer midi;
    const Listener listener;
    std::atomic<juce::int64> numSamplesRendered { 0 };
};
} // namespace zv::host
