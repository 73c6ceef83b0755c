/*
 * Cuts a stretch of sound of any length into blocks that the plug-in can take, and moves the song
 * on after each. The transport carries over from one render() to the next, so successive calls
 * continue the same song.
 */
#include "host/Playback.h"

namespace zv::host
{
Playback::Playback (Plugin& pluginToPlay, Settings settingsToUse) : plugin (pluginToPlay), settings (settingsToUse)
{
    plugin.activate (settings.sampleRate, settings.blockSize);
}

Playback::~Playback()
{
    plugin.deactivate();
}

int Playback::toSamples (double seconds) const
{
    return juce::roundToInt (seconds * settings.sampleRate);
}

void Playback::render (juce::AudioBuffer<float>& output, const juce::MidiBuffer& midi)
{
    // With blocks of 512, 1200 samples are rendered as 512, 512 and 176.
    for (int start = 0; start < output.getNumSamples(); start += settings.blockSize)
    {
        const auto length = std::min (settings.blockSize, output.getNumSamples() - start);
        // Refers to the output's own channels from start on, so the plug-in writes straight into
        // them.
        juce::AudioBuffer<float> block (output.getArrayOfWritePointers(), output.getNumChannels(), start, length);

        blockMidi.clear();
        // Takes the events of this block alone and makes their times relative to it: one at 600
        // comes at 88 in the block that starts at 512.
        blockMidi.addEvents (midi, start, length, -start);

        plugin.process (block, blockMidi, transport);
        // Only after process(), which must see the position at the start of the block.
        transport.advance (length, settings.sampleRate);
    }
}

juce::AudioBuffer<float> Playback::render (int numSamples, const juce::MidiBuffer& midi)
{
    juce::AudioBuffer<float> output (2, numSamples);
    render (output, midi);
    return output;
}

juce::MidiBuffer heldNote (int noteNumber, int velocity)
{
    return juce::MidiBuffer (juce::MidiMessage::noteOn (1, noteNumber, static_cast<juce::uint8> (velocity)));
}
} // namespace zv::host
