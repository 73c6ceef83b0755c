/*
 * Loads songs into a processor and renders them block by block with its player. The constructor
 * loads the song before it prepares the player. After that render can be called repeatedly:
 * position carries over, so each call continues the song where the last one stopped.
 */
#include "support/Rig.h"

#include "support/Messages.h"

#include <gtest/gtest.h>

namespace zv::test
{
Event noteOn (int time, int note, int velocity)
{
    return { juce::MidiMessage::noteOn (1, note, (juce::uint8) velocity), time };
}

Event noteOff (int time, int note)
{
    return { juce::MidiMessage::noteOff (1, note), time };
}

juce::MidiBuffer toMidi (const std::vector<Event>& events)
{
    juce::MidiBuffer midi;

    for (const auto& event : events)
        midi.addEvent (event.message, event.time);

    return midi;
}

Rig::Rig (const Song& song, double rate) : sampleRate (rate)
{
    // Messages posted while the processor was built are delivered before the song is loaded, not
    // on top of it.
    deliverMessages();
    load (song);
    player.prepareToPlay (sampleRate, blockSize);
}

void Rig::load (const Song& song)
{
    processor.restoreStateXml (*juce::parseXML (song.toXml()));
    EXPECT_TRUE (controller.waitForSamples (60'000));
}

void Rig::set (const juce::String& id, float value)
{
    auto* parameter = processor.getParameterState().getParameter (id);
    // The call takes a value from 0 to 1, so the parameter's own units are converted first. id
    // must name an existing parameter.
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

Audio Rig::render (int numSamples, const std::vector<Event>& events)
{
    const juce::ScopedNoDenormals noDenormals;
    const auto midi = toMidi (events);
    Audio output (2, numSamples);
    output.clear();

    for (int start = 0; start < numSamples; start += blockSize)
    {
        // The block is a view into output, so the player renders in place. With blocks of 500,
        // 1200 samples are split into 500, 500 and 200, and an event at 700 falls on sample 200 of
        // the second block.
        Audio block (output.getArrayOfWritePointers(), 2, start, std::min (blockSize, numSamples - start));
        juce::MidiBuffer blockMidi;
        blockMidi.addEvents (midi, start, block.getNumSamples(), -start);

        // A quarter note lasts half a second: at 48000 Hz, position 12000 is 12000 / 24000 = 0.5
        // quarter notes.
        player.setPpqPosition ((double) position / (sampleRate * 0.5)); // at 120 bpm
        player.processBlock (block, blockMidi, position, true);
        position += block.getNumSamples();
    }

    return output;
}

Audio play (const Song& song, int numSamples)
{
    return Rig (song).render (numSamples, { noteOn() });
}

Song busySong()
{
    Song song;
    const auto noise = noiseFile (20000);

    // 12 and 5 share no factor, so the 60 rows meet each pairing of the 12 play_mode and 5
    // insert_type values exactly once. Row 15 gets play_mode 3 and insert_type 1.
    for (int row = 0; row < 60; ++row)
        song.addSample (noise, "length='1' loop_length='400' loop_fade='0.3' insert_filter_type='4'"
                                   + attribute ("play_mode", row % 12) + attribute ("insert_type", 1 + row % 5)
                                   + attribute ("loop_enable", row % 7 < 3) + attribute ("bpm_enable", row % 2 == 0));

    song.amplitudes = { "fixed_length='0' amp_release='0.2' follow_rule='5' step_repeat='2'", "follow_rule='1'" };
    song.pitches = { "pitch_env_amount='0.3' pitch_attack='0.5' follow_rule='3'", "follow_rule='2' step_choice='1'" };
    song.filters = { "filter_type='1' filter_env_amount='0.5' follow_rule='4' random_choices='1,2'",
                     "filter_type='3'" };
    song.effects = { "delay_send='50' reverb_send='50' plate_send='50'" };
    song.parameters = { { "filter_type", 4 }, { "filter_env_source", 3 }, { "arp_mode", 5 }, { "delay_time", 20 } };

    for (const auto& destination : destinations)
        song.routes.push_back ("type='1' depth='0.1' dest_step='1' range_min='-2' range_max='2'"
                               + attribute ("lfo_num", 1 + destination.id % 5) + attribute ("dest_id", destination.id));

    return song;
}
} // namespace zv::test
