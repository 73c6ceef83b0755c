#include "samples/AudioLoader.h"

#include "platform/Paths.h"
#include "samples/ChunkFileStream.h"
#include "samples/ReaderGuards.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zv
{
namespace
{
constexpr int framesPerSlice = 16384;
constexpr double maxInt = std::numeric_limits<int>::max();

/** Where memory is overcommitted an allocation that is too large succeeds, and the process dies on filling it. */
bool fitsInMemory (juce::int64 frames)
{
    const auto megabytes = (double) frames * AudioData::numChannels * sizeof (float) / (1024.0 * 1024.0);
    return frames >= 0 && (double) frames <= maxInt && megabytes <= juce::SystemStats::getMemorySizeInMegabytes() / 2;
}

/** The most frames that the file's bytes can fill, whatever its header claims. */
juce::int64 framesItCanHold (const juce::File& file, const juce::AudioFormatReader& reader, bool isCompressed)
{
    constexpr juce::int64 maxPackedFramesPerByte = 2048; // more than encoders reach on pure silence
    const auto bytesPerFrame = std::max<juce::int64> ((juce::int64) reader.numChannels * reader.bitsPerSample / 8, 1);

    return isCompressed ? file.getSize() * maxPackedFramesPerByte : file.getSize() / bytesPerFrame;
}

/** A WAV or AIFF file cut short still loads the frames that it holds, but a header alone cannot claim gigabytes. */
bool claimsFarMoreThanItHolds (juce::int64 frames, juce::int64 framesItHolds, bool isCompressed)
{
    constexpr juce::int64 maxMissingFrames = 1 << 24;
    return frames > framesItHolds + (isCompressed ? 0 : maxMissingFrames);
}

bool hasUsableRate (const juce::AudioFormatReader& reader)
{
    return reader.sampleRate >= 1.0 && reader.sampleRate <= maxInt;
}

/** The framework's WAV and AIFF readers never return from a frame that is larger than their buffer, and take any
    other sample size for silence.
*/
bool hasReadableFrames (const juce::AudioFormatReader& reader)
{
    constexpr unsigned int maxChannels = 1024;
    const auto bits = reader.bitsPerSample;

    return reader.numChannels >= 1 && reader.numChannels <= maxChannels
           && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
}

std::unique_ptr<juce::AudioFormatReader> openUncompressed (const juce::File& file, juce::AudioFormat& format)
{
    auto stream = std::make_unique<ChunkFileStream> (file);

    if (stream->failedToOpen())
        return nullptr;

    std::unique_ptr<juce::AudioFormatReader> reader (format.createReaderFor (stream.release(), true));
    return reader != nullptr && hasReadableFrames (*reader) ? std::move (reader) : nullptr;
}

/** One such value would silence every filter and delay that it reached for good. */
void silenceNonFinite (juce::AudioBuffer<float>& buffer, int start, int count)
{
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
    {
        auto* samples = buffer.getWritePointer (channel, start);
        std::replace_if (samples, samples + count, [] (float sample) { return ! std::isfinite (sample); }, 0.0f);
    }
}
} // namespace

AudioLoader::AudioLoader (const juce::String& filePath, std::shared_ptr<AudioData> destination)
    : path (filePath), data (std::move (destination))
{
}

AudioLoader::Status AudioLoader::decodeSlice (juce::AudioFormatManager& formats)
{
    if (reader == nullptr && ! open (formats))
        return Status::failed;

    if (const auto count = std::min (buffer.getNumSamples() - framesDecoded, framesPerSlice); count > 0)
    {
        buffer.clear (framesDecoded, count); // a read that fails may leave the slice untouched
        reader->read (&buffer, framesDecoded, count, framesDecoded, true, true);
        silenceNonFinite (buffer, framesDecoded, count);
        framesDecoded += count;
    }

    if (framesDecoded < buffer.getNumSamples())
        return Status::decoding;

    // A FLAC reader takes every stream header that the decoder reports for the file's own, also one that it reports
    // while the audio is read.
    if (! hasUsableRate (*reader) || (int) reader->sampleRate != openedRateHz)
        return Status::failed;

    data->publish (std::move (buffer), openedRateHz);
    return Status::ready;
}

bool AudioLoader::open (juce::AudioFormatManager& formats)
{
    const auto file = platform::fileAt (path);

    if (! file.has_value() || ! file->existsAsFile() || ! readerGuards::mayBeRead (*file))
        return false;

    auto* format = formats.findFormatForFileExtension (file->getFileExtension());
    const auto isCompressed = format == nullptr || format->isCompressed();

    try
    {
        if (isCompressed)
            reader.reset (formats.createReaderFor (*file));
        else
            reader = openUncompressed (*file, *format);

        if (reader == nullptr || ! hasUsableRate (*reader))
            return false;

        openedRateHz = (int) reader->sampleRate;

        const auto framesItHolds = framesItCanHold (*file, *reader, isCompressed);
        const auto frames = std::min (reader->lengthInSamples, framesItHolds);

        if (claimsFarMoreThanItHolds (reader->lengthInSamples, framesItHolds, isCompressed) || ! fitsInMemory (frames))
            return false;

        buffer.setSize (AudioData::numChannels, (int) frames);
        return true;
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
}
} // namespace zv
