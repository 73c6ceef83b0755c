#pragma once

#include "support/FactoryPresets.h"
#include "support/Monkey.h"
#include "support/RoughHost.h"
#include "support/Scratch.h"

#include <gtest/gtest.h>

namespace zv::test
{
/** An instrument with the factory content installed and its editor open, small so that painting it is cheap. */
class AbuseTest : public testing::Test
{
protected:
    static constexpr float scale = 0.5f;

    void restore (const juce::MemoryBlock& state);

    /** Lays out and paints the window with a row of some list selected and its editor shown. */
    void look (Dice&);

    const std::vector<juce::MemoryBlock> states = (installFactoryContent(), factoryHostStates());
    TestInstrument instrument { scale };
    ZentrovaAudioProcessor& processor = instrument.processor;
    Controller& controller = instrument.controller;
};
} // namespace zv::test
