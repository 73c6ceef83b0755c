/*
 * Turns a fixed table of paths and synthesis functions into WAV files below a folder. writeLibrary
 * goes through the table, makes one sound at a time, encodes it in memory with toWav and writes
 * it. It stops at the first file that cannot be written, leaving the earlier ones in place.
 */
#include "Library.h"

#include "recipes/Recipes.h"

namespace zv::content
{
namespace
{
// Pairs a path with a plain function pointer, so the table can be constexpr and a sound is only
// synthesised when its turn comes. A lambda in the table must not capture anything.
struct Entry
{
    const char* path;
    Sound (*make)();
};

// Presets and saved songs name these files: add to the list, but never rename or remove.
constexpr Entry library[] {
    { "Silence.wav", [] { return Sound (Signal (framesIn (1.0))); } },
    { "Drums/Kick Deep.wav", deepKick },
    { "Drums/Kick Punch.wav", punchKick },
    { "Drums/Snare.wav", snare },
    { "Drums/Clap.wav", clap },
    { "Drums/Rim.wav", rim },
    { "Drums/Hat Closed.wav", closedHat },
    { "Drums/Hat Open.wav", openHat },
    { "Drums/Ride.wav", ride },
    { "Drums/Shaker.wav", shaker },
    { "Drums/Tom.wav", tom },
    { "Drums/Conga.wav", conga },
    { "Drums/Woodblock.wav", woodblock },
    { "Bass/Sub Bass.wav", subBass },
    { "Bass/Saw Bass.wav", sawBass },
    { "Bass/Rubber Bass.wav", rubberBass },
    { "Bass/Growl Bass.wav", growlBass },
    { "Tones/Kalimba.wav", kalimba },
    { "Tones/Marimba.wav", marimba },
    { "Tones/Glass Bell.wav", glassBell },
    { "Tones/Electric Piano.wav", electricPiano },
    { "Tones/Plucked String.wav", pluckedString },
    { "Tones/Flute.wav", flute },
    { "Tones/Saw Stack.wav", sawStack },
    { "Tones/Minor Stab.wav", minorStab },
    { "Textures/Warm Pad.wav", warmPad },
    { "Textures/Choir.wav", choir },
    { "Textures/Shimmer.wav", shimmer },
    { "Textures/Dust.wav", dust },
    { "Loops/Break 120bpm.wav", breakLoop },
    { "Loops/Percussion 120bpm.wav", percussionLoop },
    { "Loops/Keys 90bpm.wav", keysLoop },
};

// Written by hand: the framework's writer truncates where this rounds, and its header varies between versions.
juce::MemoryBlock toWav (const Sound& sound)
{
    // The first channel sets the length for all, so the channels must be equally long. A stereo
    // sound of 1000 frames has 4 bytes a frame, 4000 data bytes and a RIFF size of 4036.
    const auto& channels = sound.getChannels();
    const auto frameBytes = 2 * (int) channels.size();
    const auto dataBytes = frameBytes * (int) channels[0].size();
    juce::MemoryOutputStream out;

    out << "RIFF";
    // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk with
    // its header and 8 for the header of the data chunk make 36.
    out.writeInt (36 + dataBytes);
    out << "WAVEfmt ";
    out.writeInt (16);
    out.writeShort (1); // integer PCM
    out.writeShort ((short) channels.size());
    out.writeInt (sampleRate);
    // Bytes per second, followed by bytes per frame and bits per value, all of which must agree
    // with the frame size above.
    out.writeInt (sampleRate * frameBytes);
    out.writeShort ((short) frameBytes);
    out.writeShort (16);
    out << "data";
    out.writeInt (dataBytes);

    // Frames are interleaved, left before right. A value of 0.5 becomes 16383.5 and is rounded to
    // 16384. Values must lie within -1 and 1, since the cast to 16 bits does not clip.
    for (size_t i = 0; i < channels[0].size(); ++i)
        for (const auto& channel : channels)
            out.writeShort ((short) std::lround (32767.0 * channel[i]));

    return out.getMemoryBlock();
}
} // namespace

juce::Result writeLibrary (const juce::File& samplesFolder)
{
    for (const auto& entry : library)
    {
        const auto file = samplesFolder.getChildFile (entry.path);
        const auto wav = toWav (entry.make());

        // The paths contain subfolders, which must exist before the file can be written.
        if (file.getParentDirectory().createDirectory().failed()
            || ! file.replaceWithData (wav.getData(), wav.getSize()))
            return juce::Result::fail ("Could not write " + file.getFullPathName());
    }

    return juce::Result::ok();
}
} // namespace zv::content
