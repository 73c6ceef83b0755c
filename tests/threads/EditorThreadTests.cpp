/*
 * Runs an instrument as a busy session would: audio with automation on one thread, state loads and
 * saves on another, and random input on the test's own thread. A shared count of input steps paces
 * the automation and the loads. The factory content has to be installed before the instrument is
 * made.
 */
#include "support/FactoryPresets.h"
#include "support/Messages.h"
#include "support/Monkey.h"
#include "support/RoughHost.h"
#include "support/Scratch.h"

#include <gtest/gtest.h>

#include <thread>

namespace zv::test
{
namespace
{
/** Repeats the action, with a pause that leaves the other threads their turn, until it is destroyed. */
std::jthread repeatedly (int pauseMs, std::function<void()> action)
{
    // The action runs at least once, as the stop is checked after it. Destroying the returned
    // thread requests the stop and joins, so whatever the action refers to must be declared before
    // it.
    return std::jthread (
        [pauseMs, repeated = std::move (action)] (std::stop_token stop)
        {
            do
            {
                repeated();
                juce::Thread::sleep (pauseMs);
            } while (! stop.stop_requested());
        });
}
} // namespace

TEST (EditorThreads, AnyInputRunsBesideAudioAutomationAndAHostThatSavesAndRestores)
{
    installFactoryContent();
    const auto states = factoryHostStates();
    TestInstrument instrument (0.5f);
    auto& processor = instrument.processor;

    playRounds (2,
                [&] (Dice& dice)
                {
                    // Each party forks its own dice, so that no two threads draw from the same
                    // one.
                    RoughHost host (processor, dice.fork());
                    Monkey monkey (instrument, dice.fork());
                    auto loaderDice = dice.fork();
                    std::atomic<int> steps { 0 };
                    auto nextLoad = 0;

                    const auto audio = repeatedly (10,
                                                   [&]
                                                   {
                                                       host.play (256);

                                                       // Holds while the count stands at 0, 16, 32 and so
                                                       // on, and then for each block played.
                                                       if (steps.load (std::memory_order_relaxed) % 16 == 0)
                                                           host.automate();
                                                   });

                    // Paced by the input, which a slow machine would otherwise never get round to.
                    const auto loader =
                        repeatedly (3,
                                    [&]
                                    {
                                        if (steps.load (std::memory_order_relaxed) < nextLoad)
                                            return;

                                        // The save below writes over this copy, not over the list
                                        // of states.
                                        auto state = loaderDice.pick (states);
                                        processor.setStateInformation (state.getData(), (int) state.getSize());
                                        processor.getStateInformation (state);
                                        // Counted from the last due step, not from the present
                                        // one: draws of 5 and 7 make loads due at steps 0, 5 and
                                        // 12, and a late loader catches up.
                                        nextLoad += loaderDice.between (1, 12);
                                    });

                    while (steps.fetch_add (1, std::memory_order_relaxed) < 80)
                        monkey.act (1);

                    // Audio and loader are still running, since they end only with the round, so
                    // the editor also closes and opens beside them. The next round starts with a
                    // new editor at the same scale.
                    instrument.closeEditor();
                    processor.setUIScale (0.5f);
                    instrument.openEditor();
                });
}
} // namespace zv::test
