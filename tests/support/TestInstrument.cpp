/*
 * Stands in for a host: it prepares the processor, acts as its play head, owns the editor and
 * hands the queued notes to the next block. The editor can be closed and reopened while the
 * processor lives on, and whatever looks up a component needs it open.
 */
#include "support/TestInstrument.h"

#include "platform/Folders.h"
#include "support/BuildPaths.h"
#include "support/Messages.h"

#include <gtest/gtest.h>

#include <thread>

namespace zv::test
{
TestInstrument::TestInstrument (std::optional<float> scale, MissingContentDialog dialog)
{
    controller.getUndo().stopTimer();
    processor.setUIScale (scale.value_or (processor.getUIScale()));
    processor.setPlayHead (this);
    processor.setRateAndBufferSizeDetails (sampleRate, 512);
    processor.prepareToPlay (sampleRate, 512);
    openEditor (dialog);
}

TestInstrument::~TestInstrument()
{
    closeEditor();
}

void TestInstrument::openEditor (MissingContentDialog dialog)
{
    openedEditor.reset (dynamic_cast<ZentrovaEditor*> (processor.createEditorIfNeeded()));
    window = std::make_unique<Window> (editor());

    if (dialog == MissingContentDialog::close)
        test::find<hwk::Modal> (editor(), 0, Search::includeHidden).close();
}

void TestInstrument::closeEditor()
{
    // A host gives no warning, so the editor goes first, whatever menu or drag is under way.
    processor.editorBeingDeleted (openedEditor.get());
    // The window outlives the editor here; left to the members' own destruction, in reverse order,
    // it would go first.
    openedEditor.reset();
    window.reset();
}

juce::Component& TestInstrument::control (const juce::String& parameterID) const
{
    for (auto* component : findAll<juce::Component> (editor(), Search::includeHidden))
        if (component->getComponentID() == parameterID)
            return *component;

    throw std::out_of_range ("no control for " + parameterID.toStdString());
}

float TestInstrument::getValue (const juce::String& parameterID)
{
    return *processor.getParameterState().getRawParameterValue (parameterID);
}

void TestInstrument::automate (const juce::String& parameterID, float value)
{
    auto* parameter = processor.getParameterState().getParameter (parameterID);
    // The parameter takes a value from 0 to 1, hence the conversion. Joining at once keeps the
    // captured references valid and means that the value is set on return, though its listeners
    // were called on the other thread.
    std::thread ([&] { parameter->setValueNotifyingHost (parameter->convertTo0to1 (value)); }).join();
}

void TestInstrument::addSamples (const juce::StringArray& paths)
{
    controller.addSampleFiles (paths);
    EXPECT_TRUE (controller.waitForSamples (60'000));
    deliverMessages();
}

void TestInstrument::takeUndoSnapshot()
{
    controller.getUndo().timerCallback();
    deliverMessages();
}

juce::AudioBuffer<float> TestInstrument::render (int frames)
{
    juce::AudioBuffer<float> audio (2, frames);
    processor.processBlock (audio, midi);
    // Queued events play once; kept, they would start again in the next block.
    midi.clear();
    return audio;
}

void installSkins()
{
    // A failure returns from this function only, so the calling test goes on.
    ASSERT_TRUE (
        builtContentFolder().getChildFile ("Skins").copyDirectoryTo (platform::contentFolder().getChildFile ("Skins")));
}
} // namespace zv::test
