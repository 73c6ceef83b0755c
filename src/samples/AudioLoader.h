#pragma once

#include "samples/AudioData.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <memory>

namespace zv
{
/** One load request of the sample cache: decodes a file into its data, a slice at a time. Loader thread. */
class AudioLoader
{
public:
    enum class Status
    {
        decoding,
        ready,
        failed
    };

    AudioLoader (const juce::String& filePath, std::shared_ptr<AudioData> destination);

    /** Decodes the next slice, opening the file first on the first call. The last slice makes the data ready. */
    Status decodeSlice (juce::AudioFormatManager& formats);

    int getKey() const { return (int) data->getKey(); }

private:
    bool open (juce::AudioFormatManager& formats);

    juce::String path;
    std::shared_ptr<AudioData> data;
    std::unique_ptr<juce::AudioFormatReader> reader;
    juce::AudioBuffer<float> buffer;
    int framesDecoded = 0;
    int openedRateHz = 0;
};
} // namespace zv
