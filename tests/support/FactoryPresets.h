#pragma once

#include "plugin/ZentrovaAudioProcessor.h"

/** The factory's presets as test material. Install the factory content first. */
namespace zv::test
{
/** The matching files anywhere below a folder, in the same order on every machine. */
juce::Array<juce::File> findFiles (const juce::File& folder, const juce::String& pattern);

juce::Array<juce::File> factoryPresetFiles();

/** What a host would save of each of them. */
std::vector<juce::MemoryBlock> factoryHostStates();
} // namespace zv::test
