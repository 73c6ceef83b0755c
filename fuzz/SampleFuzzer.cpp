// A sample file as the loader thread decodes it. One program per format: the extension picks the reader.

#include "Fuzzing.h"

#include "samples/AudioLoader.h"

#include <algorithm>
#include <cmath>

#ifndef ZENTROVA_FUZZ_EXTENSION
#error "each program reads the files of one extension"
#endif

namespace
{
juce::AudioFormatManager* formats = nullptr;

void checkPublished (const zv::AudioData& data)
{
    const auto& buffer = data.getBuffer();

    if (buffer.getNumChannels() != zv::AudioData::numChannels || data.getSampleRate() < 1)
        zv::fuzz::fail ("a ready sample has two channels and a rate of at least 1 Hz");

    // Through plain pointers, since a file may hold millions of frames of silence.
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
    {
        const auto* const samples = buffer.getReadPointer (channel);

        if (! std::all_of (samples, samples + buffer.getNumSamples(), [] (float x) { return std::isfinite (x); }))
            zv::fuzz::fail ("a ready sample holds finite samples");
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    zv::fuzz::start();

    // As the sample cache has them.
    formats = new juce::AudioFormatManager();
    formats->registerBasicFormats();
    zv::fuzz::releaseAtExit ([] { delete formats; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    const auto file = zv::fuzz::writeInput (data, size, juce::String ("sample") + ZENTROVA_FUZZ_EXTENSION);
    const auto decoded = std::make_shared<zv::AudioData> (1);
    zv::AudioLoader loader (file.getFullPathName(), decoded);

    auto status = zv::AudioLoader::Status::decoding;

    while (status == zv::AudioLoader::Status::decoding)
        status = loader.decodeSlice (*formats);

    if ((status == zv::AudioLoader::Status::ready) != decoded->isReady())
        zv::fuzz::fail ("a sample is ready exactly when its load succeeded");

    if (decoded->isReady())
        checkPublished (*decoded);

    return 0;
}
