#pragma once

#include "host/Plugin.h"

namespace zv::host
{
/** A song running through a plug-in, block by block. The plug-in is active for as long as this exists.

    Made and destroyed on the message thread; one thread at a time renders. The plug-in waits for its samples when it
    is activated, so set its state first.
*/
class Playback
{
public:
    struct Settings
    {
        double sampleRate = 48000.0;
        int blockSize = 512;
    };

    Playback (Plugin&, Settings);
    ~Playback();

    const Settings& getSettings() const { return settings; }

    /** The whole number of samples nearest to that time. */
    int toSamples (double seconds) const;

    /** Fills a stereo buffer of any length with the next samples. The MIDI times count from the buffer's start. */
    void render (juce::AudioBuffer<float>& output, const juce::MidiBuffer& midi = {});

    /** The same into a new buffer. */
    juce::AudioBuffer<float> render (int numSamples, const juce::MidiBuffer& midi = {});

    /** Starts out playing from the top; change it between two renders to stop, jump or set a tempo. */
    Transport transport;

private:
    Plugin& plugin;
    const Settings settings;
    juce::MidiBuffer blockMidi;

    JUCE_DECLARE_NON_COPYABLE (Playback)
};

/** A note on channel 1 that starts at the first sample and is not released. */
juce::MidiBuffer heldNote (int noteNumber, int velocity = 100);
} // namespace zv::host
