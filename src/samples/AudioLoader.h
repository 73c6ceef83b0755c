#pragma once

#include "samples/AudioData.h"
#include "samples/WatchedFileStream.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <atomic>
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

    /** The flag, which may be null and must outlive the loader, ends a load that is under way. */
    AudioLoader (const juce::String& filePath, std::shared_ptr<AudioData> destination,
                 const std::atomic<bool>* stopRequest = nullptr);

    /** Decodes the next slice, opening the file first on the first call. The last slice makes the data ready. */
    Status decodeSlice (juce::AudioFormatManager& formats);

    int getKey() const { return (int) data->getKey(); }

private:
    bool open (juce::AudioFormatManager& formats);
    void makeRoomFor (int frames);

    juce::String path;
    std::shared_ptr<AudioData> data;
    const std::atomic<bool>* shouldStop;
    std::unique_ptr<juce::AudioFormatReader> reader;
    WatchedFileStream* compressedStream = nullptr; // owned by the reader
    juce::AudioBuffer<float> buffer;               // grows as a compressed file decodes
    int framesToDecode = 0;
    int framesDecoded = 0;
    int openedRateHz = 0;
};
} // namespace zv
