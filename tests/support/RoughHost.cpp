/*
 * Drives a processor with random rates, block sizes, MIDI and transport positions. play cuts the
 * frames into blocks; before a block the transport may jump, and the processor can ask for the
 * result through getPosition while it renders. Afterwards the block is checked for samples that
 * are not finite, and the position moves on by its length.
 */
#include "support/RoughHost.h"

#include "support/Measure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zv::test
{
RoughHost::RoughHost (juce::AudioProcessor& hosted, Dice ownDice) : processor (hosted), dice (ownDice)
{
    processor.setPlayHead (this);
}

RoughHost::~RoughHost()
{
    // The processor holds a plain pointer to this object, so it has to be cleared before the
    // object goes.
    processor.setPlayHead (nullptr);
}

void RoughHost::prepare()
{
    const auto rate = dice.pick ({ 22050, 44100, 48000, 96000, 192000, dice.between (22050, 192000) });
    processor.prepareToPlay (rate, dice.pick ({ 0, 1, 64, 512, longestBlock, dice.below (longestBlock) }));
}

void RoughHost::play (int frames)
{
    while (frames > 0)
    {
        // A length of 0 renders an empty block and leaves frames as it was; the loop ends because
        // other picks make progress.
        const auto length = std::min (
            frames, dice.pick ({ 0, 1, dice.below (64), dice.below (1024), dice.below (longestBlock), longestBlock }));
        playBlock (length);
        frames -= length;
    }
}

void RoughHost::automate()
{
    for (auto count = dice.pick ({ 1, 5, 100 }); --count >= 0;)
    {
        auto* parameter = dice.pick (processor.getParameters());
        parameter->setValueNotifyingHost (dice.pick ({ 0.0f, 1.0f, dice.fraction() }));
    }
}

void RoughHost::playBlock (int frames)
{
    if (dice.oneIn (6))
        jumpTransport();

    Audio block (2, frames);
    auto midi = makeMidi (frames);
    processor.processBlock (block, midi);

    const auto peak = peakOf (block);
    // peakOf turns a NaN into infinity, so this one check catches both.
    EXPECT_TRUE (std::isfinite (peak));
    heardSound = heardSound || peak > 0.0f;
    // A jump may have left the time unset, and counting then starts from 0.
    position.setTimeInSamples (position.getTimeInSamples().orFallback (0) + frames);
}

void RoughHost::jumpTransport()
{
    constexpr auto notANumber = std::numeric_limits<double>::quiet_NaN();

    // Clearing first leaves the tempo and the times unset when the function returns early.
    position = {};
    position.setIsPlaying (! dice.oneIn (3));

    if (dice.oneIn (8))
        return; // a host need not tell more

    position.setBpm (dice.pick ({ 0.0, 1.0, 120.0, 999.0, notANumber, (double) dice.between (20, 400) }));
    position.setPpqPosition (dice.pick ({ 0.0, -4.0, 1.0e12, notANumber, 100.0 * dice.fraction() }));
    position.setTimeInSamples (dice.pick<juce::int64> ({ 0, -100'000, 1LL << 40, dice.below (10'000'000) }));
}

juce::MidiBuffer RoughHost::makeMidi (int frames)
{
    juce::MidiBuffer midi;

    // Some hosts let an event fall on the sample after the block.
    for (auto count = dice.oneIn (12) ? 1000 : dice.below (4); --count >= 0;)
    {
        const auto time = dice.between (0, frames);
        midi.addEvent (makeMessage(), time);
    }

    if (dice.oneIn (2))
        midi.addEvent (juce::MidiMessage::noteOn (1, 60, 1.0f), 0);

    return midi;
}

juce::MidiMessage RoughHost::makeMessage()
{
    constexpr int noteOff = 0x80, noteOn = 0x90, controller = 0xb0, pitchWheel = 0xe0;
    constexpr int modWheel = 1, sustain = 64, allSoundOff = 120, allNotesOff = 123;

    // The channel goes into the low four bits: 0x93 | 0x04 gives 0x97. Ending at 0xef keeps out
    // system messages, which start at 0xf0.
    const auto kind = dice.pick ({ noteOn, noteOn, noteOff, controller, pitchWheel, dice.between (0x80, 0xef) });
    const auto status = kind | dice.below (16);
    const auto first = dice.oneIn (4) ? dice.pick ({ modWheel, sustain, allSoundOff, allNotesOff }) : dice.below (128);
    const auto second = dice.pick ({ 0, 127, dice.below (128) });
    const juce::uint8 bytes[] { (juce::uint8) status, (juce::uint8) first, (juce::uint8) second };

    // Program change and channel pressure take two bytes, so second is left out for them.
    return { bytes, juce::MidiMessage::getMessageLengthFromFirstByte (bytes[0]) };
}
} // namespace zv::test
