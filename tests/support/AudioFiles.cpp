/*
 * Writes test audio as WAV files. The overloads form a chain: a constant level becomes a function
 * of the frame, the function fills a mono buffer, and the buffer goes to the one function that
 * touches the disk.
 */
#include "support/AudioFiles.h"

#include "support/Scratch.h"

#include <gtest/gtest.h>
#include <juce_audio_formats/juce_audio_formats.h>

namespace zv::test
{
juce::String writeWav (const juce::File& file, const juce::AudioBuffer<float>& audio, double sampleRate)
{
    // An output stream appends to an existing file, so old contents must go first. Creating the
    // file also makes its missing parent folders.
    file.deleteFile();
    EXPECT_TRUE (file.create().wasOk());

    // The writer takes over the released stream and completes the file when it is destroyed, which
    // happens on return.
    const std::unique_ptr<juce::AudioFormatWriter> writer (juce::WavAudioFormat().createWriterFor (
        file.createOutputStream().release(), sampleRate, (unsigned int) audio.getNumChannels(), 32, {}, 0));

    // An empty buffer skips the write and still leaves a WAV file with no frames.
    EXPECT_TRUE (
        writer != nullptr
        && (audio.getNumSamples() == 0 || writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples())));
    return file.getFullPathName();
}

juce::String writeWav (const juce::String& name, int frames, const std::function<float (int)>& sampleAt,
                       double sampleRate)
{
    juce::AudioBuffer<float> audio (1, frames);

    for (int frame = 0; frame < frames; ++frame)
        audio.setSample (0, frame, sampleAt (frame));

    return writeWav (scratchFolder().getChildFile (name), audio, sampleRate);
}

juce::String writeWav (const juce::String& name, int frames, float level, double sampleRate)
{
    return writeWav (name, frames, [level] (int) { return level; }, sampleRate);
}
} // namespace zv::test
