#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

namespace zv::host
{
/** A stereo WAV file of 32-bit floats in the making. The file is replaced only by finish(). */
class Recording
{
public:
    /** Throws an Error when nothing can be written there. */
    Recording (const juce::File& file, double sampleRate);

    void add (const juce::AudioBuffer<float>& block);

    /** Throws an Error when any of it could not be written. */
    void finish();

private:
    juce::TemporaryFile temporary;
    std::unique_ptr<juce::AudioFormatWriter> writer;
    bool complete = true;
};
} // namespace zv::host
