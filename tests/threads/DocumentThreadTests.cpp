/*
 * Has a host thread load one saved state a hundred times while the test's thread adds, edits,
 * undoes and deletes rows. Afterwards one more load must give back exactly the saved text.
 */
#include "support/AudioFiles.h"
#include "support/Messages.h"
#include "support/TestDocument.h"

#include <gtest/gtest.h>

#include <thread>

namespace zv::test
{
TEST (DocumentThreads, RestoringAndLoadingRunBesideEditsAndUndo)
{
    TestDocument document;
    auto& controller = document.controller;
    document.fillList (ListType::sample, 3);

    const auto state = document.getStateText();
    const auto file = writeWav ("shared.wav", 50000);
    std::atomic<bool> isDone { false };

    std::thread host (
        [&]
        {
            for (int round = 0; round < 100; ++round)
            {
                document.loadPreset (state, true);
                controller.waitForSamples (60'000);

                // Each failure makes the controller mark its rows again.
                SampleCache::getInstance()->requestSample (file + juce::String (round));
            }

            isDone = true;
        });

    // Edits go on for as long as the host has rounds left. A load can fall between two of these
    // calls and take away the row just added, so each call has to cope with a list that has
    // changed since the last.
    while (! isDone)
    {
        controller.addSampleFiles ({ file });
        controller.selectRow (3, ListType::sample, true);
        controller.setSampleEnd (0.5, false);
        controller.setLengthForSelection (controller.getSelectedSampleStep().length + 1);
        controller.getModulationState().addRow();
        controller.getUndo().timerCallback();
        controller.undo();
        controller.keyPressed (juce::KeyPress (juce::KeyPress::deleteKey));
        runMessagesFor (1);
    }

    host.join();
    // The host thread is gone, so this load has the last word over whatever the edits left.
    document.loadPreset (state, true);
    EXPECT_EQ (document.getStateText(), state);
}
} // namespace zv::test
