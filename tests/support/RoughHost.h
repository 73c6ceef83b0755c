#pragma once

#include "support/Abuse.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace zv::test
{
/** Drives a processor as the most erratic host might. It is the processor's play head from then on. One thread. */
class RoughHost final : private juce::AudioPlayHead
{
public:
    static constexpr int longestBlock = 8192;

    RoughHost (juce::AudioProcessor&, Dice);
    ~RoughHost() override;

    /** At some rate from 22.05 to 192 kHz, announcing a block size that later blocks do not keep to. */
    void prepare();

    /** Renders blocks of any length up to that many frames in all, under a held note, stray MIDI and a jumping
        transport. A sample that is not finite fails the test.
    */
    void play (int frames);

    /** Makes a few parameters jump, often to an end of their range. */
    void automate();

    /** Whether anything played so far was not silent. */
    bool hasHeardSound() const { return heardSound; }

private:
    juce::Optional<PositionInfo> getPosition() const override { return position; }

    void playBlock (int frames);
    void jumpTransport();
    juce::MidiBuffer makeMidi (int frames);
    juce::MidiMessage makeMessage();

    juce::AudioProcessor& processor;
    Dice dice;
    PositionInfo position;
    bool heardSound = false;
};
} // namespace zv::test
