/*
 * Puts playback under pressure from other threads: the first test edits, loads and prepares while
 * audio renders, and the second lets a writer race the reader of a double buffer. The first counts
 * blocks, loads and prepares in atomics, so that it is done when enough of each has happened
 * beside the edits.
 */
#include "support/Messages.h"
#include "support/Rig.h"

#include <gtest/gtest.h>

#include <thread>

using namespace zv;
using namespace zv::test;

TEST (Playback, SurvivesEditsStateLoadsAndPreparesFromOtherThreads)
{
    Rig rig (busySong());
    rig.blockSize = 64;

    juce::MemoryBlock state;
    rig.processor.getStateInformation (state);

    std::atomic<int> soundingBlocks { 0 }, loads { 0 }, prepares { 0 };
    std::atomic<bool> allFinite { true };

    const auto repeatedly = [] (auto action)
    {
        return std::jthread (
            [action] (std::stop_token stop)
            {
                while (! stop.stop_requested())
                    action();
            });
    };

    // The others wait for some sound between their turns, so that none of them can starve the audio thread.
    const auto afterSomeSound = [&] (int blocks, auto action)
    {
        // The due count sits behind a pointer because a lambda's own copies are const when it is
        // called. The first turn comes at once; with 3 blocks asked for and 7 counted after the
        // action, the next comes at 10.
        return repeatedly (
            [&soundingBlocks, blocks, action, due = std::make_shared<int> (0)]
            {
                if (soundingBlocks.load (std::memory_order_relaxed) < *due)
                    return juce::Thread::sleep (1);

                action();
                *due = soundingBlocks.load (std::memory_order_relaxed) + blocks;
            });
    };

    {
        const auto audio = repeatedly (
            [&]
            {
                const auto peak = peakOf (rig.render (256, { noteOn(), noteOff (200) }));
                // Once false, it stays false. Only this thread writes it, so reading and then
                // writing loses nothing.
                allFinite = allFinite && std::isfinite (peak);
                soundingBlocks.fetch_add (peak > 0.0f ? 1 : 0, std::memory_order_relaxed);
                juce::Thread::sleep (1);
            });

        const auto loader =
            afterSomeSound (3,
                            [&]
                            {
                                rig.player.requestReset();
                                rig.processor.setStateInformation (state.getData(), (int) state.getSize());
                                ++loads;
                            });

        // Odd turns prepare at 48000 and even ones at 44100, so each turn after the first changes
        // the rate.
        const auto preparer =
            afterSomeSound (10, [&] { rig.processor.prepareToPlay (++prepares % 2 == 0 ? 44100.0 : 48000.0, 64); });

        auto edits = 0;

        EXPECT_TRUE (waitUntil (
            [&]
            {
                // Counts the turn for all the edits below, so it has to come first.
                rig.controller.getSampleListState().moveRow (0, ++edits % 60);
                rig.controller.getFilterListState().duplicateRow (0, 0);
                rig.controller.getModulationState().setDepth (edits % 90, 0.3f);
                // Goes through 0, 1 and -1 for turns 1, 2 and 3.
                rig.controller.setPreviewStep (ListType::pitch, edits % 3 - 1);
                rig.set ("macro_1", (float) (edits % 10) / 10.0f);

                // Sample rows are only moved or reloaded here, never added or deleted, so ids and
                // indices must stay within the same 60.
                for (const auto& voice : rig.player.getVoicePositions())
                    EXPECT_TRUE (voice.rowId >= 1 && voice.rowId <= 60);

                EXPECT_LT (rig.player.getSampleRow(), 60);
                return edits >= 20 && loads >= 6 && prepares >= 6;
            }));
    }

    // The three threads were joined at the end of the block above, so this covers every block
    // rendered.
    EXPECT_TRUE (allFinite);
}

// The writer fills all 64 numbers with one count, so a half-written buffer would show two
// different numbers.
TEST (DoubleBuffer, NeverShowsTheReaderAHalfThatIsBeingWritten)
{
    constexpr int last = 20000;
    DoubleBuffer<std::array<int, 64>> buffer;

    const std::jthread writer (
        [&]
        {
            for (int i = 1; i <= last; ++i)
                buffer.publish ([i] (auto& spare) { spare.fill (i); });
        });

    // The reader may miss counts but never go back. It ends only at the last one, so the final
    // publish has to reach it.
    for (auto seen = 0; seen != last;)
    {
        buffer.takeUp();
        const auto& values = buffer.current();

        ASSERT_GE (values[0], seen);
        seen = values[0];
        ASSERT_EQ (std::ranges::count (values, seen), 64);
    }
}
