/*
 * Drives a real controller with no processor behind it, and writes and reads its lists as one XML
 * text. Saving and loading mirror each other: every tree goes under a common root and is found
 * again by its type. Both hold the document lock for the whole pass, so that one thread's save
 * cannot catch another's load halfway.
 */
#include "support/TestDocument.h"

#include "support/AudioFiles.h"
#include "support/Messages.h"

#include <gtest/gtest.h>

namespace zv::test
{
TestDocument::TestDocument()
{
    controller.getUndo().stopTimer();
}

void TestDocument::addSamples (const juce::StringArray& paths)
{
    controller.addSampleFiles (paths);
    EXPECT_TRUE (controller.waitForSamples (60'000));
    deliverMessages();
}

void TestDocument::fillList (ListType list, int rows)
{
    for (auto row = controller.getListState (list).rowCount(); row < rows; ++row)
    {
        // A sample row needs a file of its own: with one row present, the next file is
        // sample2.wav.
        if (list == ListType::sample)
            addSamples ({ writeWav ("sample" + juce::String (row + 1) + ".wav", 4410) });
        else
            controller.addRow (-1, list);
    }
}

juce::String TestDocument::getStateText()
{
    const juce::ScopedLock lock (controller.getDocumentLock());
    juce::ValueTree root ("Document", { { IDs::gain, masterGain } });

    for (const auto* state : controller.getStates())
        root.appendChild (state->getTree().createCopy(), nullptr);

    return root.toXmlString();
}

bool TestDocument::loadPreset (const juce::String& xmlText, bool clearUndo)
{
    const auto root = juce::ValueTree::fromXml (xmlText);

    // Unreadable text changes nothing, not even the undo history.
    if (! root.isValid())
        return false;

    const juce::ScopedLock lock (controller.getDocumentLock());
    controller.resetPanelRequest();
    controller.getSelection().clear();
    controller.requestSamples (root.getChildWithName (IDs::SampleList));

    // A list that the text lacks keeps its present rows.
    for (auto* state : controller.getStates())
        if (const auto tree = root.getChildWithName (state->getTree().getType()); tree.isValid())
            state->replaceState (tree);

    if (clearUndo)
        controller.getUndo().clear();

    return true;
}
} // namespace zv::test
