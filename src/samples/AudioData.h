#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <atomic>

namespace zv
{
/** One decoded sample file, shared by the cache, the steps, the voices and the waveform views.

    It reads as no frames at rate 0 until it is ready, and never changes afterwards. Any thread, without a lock.
*/
class AudioData
{
public:
    static constexpr int numChannels = 2;

    explicit AudioData (int cacheKey) : key (cacheKey) {}

    /** Hands over the decoded channels and makes the data ready. Called once, by whoever decodes the file. */
    void publish (juce::AudioBuffer<float> decoded, int rateHz)
    {
        jassert (! isReady() && decoded.getNumChannels() == numChannels);
        buffer = std::move (decoded);
        sampleRate = rateHz;
        ready.store (true, std::memory_order_release);
    }

    bool isReady() const noexcept { return ready.load (std::memory_order_acquire); }
    int getNumFrames() const noexcept { return isReady() ? buffer.getNumSamples() : 0; }
    int getSampleRate() const noexcept { return isReady() ? sampleRate : 0; }
    juce::int64 getKey() const noexcept { return key; }

    /** Two channels of finite samples (a mono file fills both), or an empty buffer while the data is not ready. */
    const juce::AudioBuffer<float>& getBuffer() const noexcept { return isReady() ? buffer : noAudio; }

private:
    const juce::int64 key;
    const juce::AudioBuffer<float> noAudio;
    juce::AudioBuffer<float> buffer;
    int sampleRate = 0;
    std::atomic<bool> ready { false };
};
} // namespace zv
