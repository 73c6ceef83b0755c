#pragma once

#include <juce_core/juce_core.h>

#include <string_view>

/** Shapes of file that the framework's audio readers cannot be given: they overrun memory, or take far more of it
    than the file holds, before any check of what they read could refuse the file. Each guard reads the bytes of a
    whole file, before a reader sees them. Loader thread, or any thread.
*/
namespace zv::readerGuards
{
/** False when the file is not a regular one (a pipe or a device would block a reader, or feed it for ever), or when,
    read by the reader of the format that its extension names, it is one of the shapes below, or cannot be read to
    find out.
*/
bool mayBeRead (const juce::File& file);

/** An Ogg Vorbis file of links that differ in channel count or rate: the reader takes the first link's for all, and
    reads channels that a later link lacks.
*/
bool oggLinksAgree (std::string_view bytes);

/** A WAV or AIFF file whose chunk claims more bytes than follow it, where the reader allocates the claim, or a WAV
    format chunk of more channels than the reader can name, or whose channel mask it cannot read, or a WAV chunk of
    XML that the framework's parser cannot be given.
*/
bool chunksFit (std::string_view bytes, bool isAiff);

/** An MP3 file in which the reader would decode an intensity-stereo frame: decoding one can write past the frame's
    spectrum.
*/
bool mp3AvoidsIntensityStereo (std::string_view bytes);
} // namespace zv::readerGuards
