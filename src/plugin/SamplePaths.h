#pragma once

#include <juce_core/juce_core.h>

namespace zv
{
/** Turns sample paths into the portable form that states and presets hold, and back. */
class SamplePaths
{
public:
    static constexpr auto sampleFolderPlaceholder = "{{sample_folder}}";
    static constexpr auto presetLocationPlaceholder = "{{preset_location}}";

    /** Looks the factory's "Samples" folder up once. */
    SamplePaths();

    bool isFactorySample (const juce::String& path) const;

    juce::String toStored (const juce::String& path) const;
    juce::String fromStored (const juce::String& storedPath) const;

private:
    juce::String factoryFolder;
};
} // namespace zv
