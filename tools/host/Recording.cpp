/*
 * Writes the sound to a temporary file and puts it in the target's place once it is complete.
 */
#include "host/Recording.h"

#include "host/Error.h"

namespace zv::host
{
Recording::Recording (const juce::File& file, double sampleRate) : temporary (file)
{
    // A folder is refused here, before anything is rendered, rather than when finish() tries to
    // replace it.
    auto stream = file.isDirectory() ? nullptr : temporary.getFile().createOutputStream();

    if (stream == nullptr)
        throw Error ("cannot write " + file.getFullPathName());

    writer.reset (juce::WavAudioFormat().createWriterFor (stream.release(), sampleRate, 2, 32, {}, 0));
}

void Recording::add (const juce::AudioBuffer<float>& block)
{
    // One failed write keeps this false for good, whatever succeeds later.
    complete &= writer->writeFromAudioSampleBuffer (block, 0, block.getNumSamples());
}

void Recording::finish()
{
    // Deleting the writer completes the header and closes the file, which must happen before the
    // file is moved. No add() may follow.
    writer.reset();

    if (! complete || ! temporary.overwriteTargetFileWithTemporary())
        throw Error ("cannot write " + temporary.getTargetFile().getFullPathName());
}
} // namespace zv::host
