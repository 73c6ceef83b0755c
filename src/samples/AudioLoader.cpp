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

/** The most frames that a compressed reader may yet give once it has read to the end of its file: the FLAC reader
    holds two of the largest blocks, and the MP3 reader reads 8 KiB ahead, up to 24 frames a byte.
*/
constexpr int maxFramesHeldByAReader = 1 << 18;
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

/** A compressed file is opened by the first format of its extension that takes it, as the framework's manager does. */
std::unique_ptr<juce::AudioFormatReader> openCompressed (const juce::File& file, juce::AudioFormatManager& formats,
                                                         const std::atomic<bool>* shouldStop,
                                                         WatchedFileStream*& stream)
{
    for (auto* format : formats)
    {
        if (! format->canHandleFile (file))
            continue;

        auto watched = std::make_unique<WatchedFileStream> (file, shouldStop);

        if (watched->failedToOpen())
            return nullptr;

        auto* const watchedStream = watched.get();

        if (std::unique_ptr<juce::AudioFormatReader> reader { format->createReaderFor (watched.release(), true) })
        {
            watchedStream->startWatching();
            stream = watchedStream;
            return reader;
        }
    }

    return nullptr;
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

AudioLoader::AudioLoader (const juce::String& filePath, std::shared_ptr<AudioData> destination,
                          const std::atomic<bool>* stopRequest)
    : path (filePath), data (std::move (destination)), shouldStop (stopRequest)
{
}

AudioLoader::Status AudioLoader::decodeSlice (juce::AudioFormatManager& formats)
{
    if (reader == nullptr && ! open (formats))
        return Status::failed;

    if (const auto count = std::min (framesToDecode - framesDecoded, framesPerSlice); count > 0)
    {
        try
        {
            makeRoomFor (framesDecoded + count);
        }
        catch (const std::bad_alloc&)
        {
            return Status::failed;
        }

        buffer.clear (framesDecoded, count); // a read that fails may leave the slice untouched
        reader->read (&buffer, framesDecoded, count, framesDecoded, true, true);
        silenceNonFinite (buffer, framesDecoded, count);
        framesDecoded += count;

        // Past the end of the file there is only what the reader still holds; the rest of a claim would be silence
        // that the file never had.
        if (compressedStream != nullptr && compressedStream->hasReadPastEnd())
            framesToDecode = std::min (framesToDecode, framesDecoded + maxFramesHeldByAReader);
    }

    if (framesDecoded < framesToDecode)
        return Status::decoding;

    if (buffer.getNumSamples() != framesDecoded)
        buffer.setSize (AudioData::numChannels, framesDecoded, true, false, false);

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
            reader = openCompressed (*file, formats, shouldStop, compressedStream);
        else
            reader = openUncompressed (*file, *format);

        if (reader == nullptr || ! hasUsableRate (*reader))
            return false;

        openedRateHz = (int) reader->sampleRate;

        const auto framesItHolds = framesItCanHold (*file, *reader, isCompressed);
        const auto frames = std::min (reader->lengthInSamples, framesItHolds);

        if (claimsFarMoreThanItHolds (reader->lengthInSamples, framesItHolds, isCompressed) || ! fitsInMemory (frames))
            return false;

        // A compressed file's buffer grows with what it decodes.
        framesToDecode = (int) frames;
        buffer.setSize (AudioData::numChannels,
                        isCompressed ? std::min (framesToDecode, framesPerSlice) : framesToDecode);
        return true;
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
}

void AudioLoader::makeRoomFor (int frames)
{
    if (frames <= buffer.getNumSamples())
        return;

    // Doubling keeps the copying to as much again as the file holds.
    const auto room =
        (int) std::min<juce::int64> (std::max<juce::int64> (frames, 2LL * buffer.getNumSamples()), framesToDecode);
    buffer.setSize (AudioData::numChannels, room, true, false, false);
}
} // namespace zv
