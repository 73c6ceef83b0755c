#pragma once

#include "plugin/ZentrovaAudioProcessor.h"
#include "support/Measure.h"
#include "support/Song.h"

namespace zv::test
{
/** A MIDI message and the sample that it falls on. */
struct Event
{
    juce::MidiMessage message;
    int time = 0;
};

Event noteOn (int time = 0, int note = 60, int velocity = 127);
Event noteOff (int time, int note = 60);
juce::MidiBuffer toMidi (const std::vector<Event>&);

/** A prepared player with a song loaded, driven without a host. The song plays from the top at 120 bpm, where a
    sixty-fourth note is 1500 samples.
*/
struct Rig
{
    explicit Rig (const Song&, double sampleRate = songRate);

    /** Restores a state as a host does, and waits for its samples. */
    void load (const Song&);

    /** By ID, in the parameter's own units. */
    void set (const juce::String& parameter, float value);

    /** The next samples. The events' times count from the first of them. */
    Audio render (int numSamples, const std::vector<Event>& = {});

    ZentrovaAudioProcessor processor;
    Controller& controller = processor.getController();
    Player& player = processor.getPlayer();

    int blockSize = 500;
    juce::int64 position = 0;
    double sampleRate = songRate;
};

/** The first samples of a song under a held note 60. */
Audio play (const Song&, int numSamples);

/** Every play mode, insert, follow rule, send and destination at once, with a new step every sixty-fourth note. */
Song busySong();
} // namespace zv::test
