#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <functional>

/** Sample files for tests. They hold 32-bit floats, so they decode to exactly what was written. */
namespace zv::test
{
/** Writes the buffer to a WAV file, making its folder, and gives the file's full path. */
juce::String writeWav (const juce::File& file, const juce::AudioBuffer<float>& audio, double sampleRate = 44100.0);

/** Writes a mono WAV file of that name into the test's scratch folder, and gives its full path. */
juce::String writeWav (const juce::String& name, int frames, const std::function<float (int frame)>& sampleAt,
                       double sampleRate = 44100.0);

/** The same, with every sample at one level. */
juce::String writeWav (const juce::String& name, int frames, float level = 0.5f, double sampleRate = 44100.0);
} // namespace zv::test
