/*
 * Plays factory states and a busy song through a host that changes its settings, block sizes and
 * parameters at random. One processor serves all rounds, so each state is loaded over what the
 * last one left behind.
 */
#include "support/FactoryPresets.h"
#include "support/Rig.h"
#include "support/RoughHost.h"
#include "support/Scratch.h"

#include <gtest/gtest.h>

namespace zv::test
{
TEST (Playback, StaysFiniteUnderParameterJumpsAndMidiFloodsAtAnyRateAndBlockSize)
{
    installFactoryContent();
    auto states = factoryHostStates();
    Rig rig (busySong());
    // The busy song goes in last, so that states.back() can favour it below.
    rig.processor.getStateInformation (states.emplace_back());
    auto heardSound = false;

    playRounds (15,
                [&] (Dice& dice)
                {
                    const auto state = dice.oneIn (4) ? states.back() : dice.pick (states);
                    rig.processor.setStateInformation (state.getData(), (int) state.getSize());
                    RoughHost host (rig.processor, dice.fork());

                    for (int i = 0; i < 10; ++i)
                    {
                        // The first pass always prepares, as nothing may be played before that.
                        if (i == 0 || dice.oneIn (8))
                            host.prepare();

                        host.play (dice.pick ({ 100, 1000, RoughHost::longestBlock }));
                        host.automate();
                    }

                    // Kept across rounds: a single state may be silent, but not all of them.
                    heardSound = heardSound || host.hasHeardSound();
                });

    EXPECT_TRUE (heardSound);
}
} // namespace zv::test
