/*
 * Finds the installed factory presets and turns them into saved host states by loading each into a
 * processor and asking for its state.
 */
#include "support/FactoryPresets.h"

#include "platform/Folders.h"
#include "plugin/PresetFiles.h"

#include <gtest/gtest.h>

namespace zv::test
{
juce::Array<juce::File> findFiles (const juce::File& folder, const juce::String& pattern)
{
    auto files = folder.findChildFiles (juce::File::findFiles, true, pattern);
    // Folders list their files in an order that depends on the file system, so they are sorted.
    std::sort (files.begin(), files.end());
    return files;
}

juce::Array<juce::File> factoryPresetFiles()
{
    return findFiles (platform::contentFolder().getChildFile ("Presets"), "*.xml");
}

std::vector<juce::MemoryBlock> factoryHostStates()
{
    ZentrovaAudioProcessor processor;
    std::vector<juce::MemoryBlock> states;

    for (const auto& file : factoryPresetFiles())
    {
        EXPECT_TRUE (processor.loadPreset (readPresetText (file), true));
        // The new block is filled in place, right after its preset was loaded, so states keep the
        // order of the files.
        processor.getStateInformation (states.emplace_back());
    }

    return states;
}
} // namespace zv::test
