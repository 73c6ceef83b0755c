/*
 * Renders blocks in a loop and sleeps between them, so that the output keeps pace with the clock.
 */
#include "host/AudioThread.h"

namespace zv::host
{
AudioThread::AudioThread (Playback& playbackToRender, juce::MidiBuffer openingMidi, Listener blockListener)
    : Thread ("Audio"),
      playback (playbackToRender),
      midi (std::move (openingMidi)),
      listener (std::move (blockListener))
{
    startThread();
}

AudioThread::~AudioThread()
{
    // Waits without a time limit, because the thread uses members that are about to go.
    stopThread (-1);
}

void AudioThread::run()
{
    const auto [sampleRate, blockSize] = playback.getSettings();
    const auto startMs = juce::Time::getMillisecondCounterHiRes();
    juce::AudioBuffer<float> block (2, blockSize);

    while (! threadShouldExit())
    {
        playback.render (block, midi);
        midi.clear();

        if (listener)
            listener (block);

        numSamplesRendered += blockSize;

        // Counted from the start rather than from the last block, so small errors in waiting do
        // not add up. A late thread skips the wait until it has caught up.
        const auto dueMs = startMs + 1000.0 * static_cast<double> (numSamplesRendered) / sampleRate;

        if (const auto earlyMs = dueMs - juce::Time::getMillisecondCounterHiRes(); earlyMs >= 1.0)
            wait (earlyMs);
    }
}
} // namespace zv::host
