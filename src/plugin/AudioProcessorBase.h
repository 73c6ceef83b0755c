#pragma once

#include "plugin/Guarded.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

namespace hwk::Legacy
{
/** What a processor keeps about presets: the current one's name, and the list of the user's own. */
class AudioProcessorBase : public juce::AudioProcessor
{
public:
    explicit AudioProcessorBase (const BusesProperties& buses);

    /** The current preset, as the preset bar shows it and the host state stores it. Any thread but the audio thread. */
    juce::String getPresetName() const { return presetName.get(); }
    juce::String getPresetCategory() const { return presetCategory.get(); }
    void setPresetName (const juce::String& name) { presetName.set (name); }
    void setPresetCategory (const juce::String& category) { presetCategory.set (category); }

    /** Created when it is missing. */
    static juce::File getUserPresetFolder();

    /** Lists the user's presets again, sorted without regard to case. Message thread, as are the next two. */
    void refreshPresetList();
    const juce::StringArray& getUserPresetNames() const { return userPresetNames; }

    /** Empty when there is no such preset or its file cannot be read. */
    juce::String getUserPresetText (int index) const;

    /** The state has changed since the preset was loaded or saved. */
    std::atomic<bool> dirty { false };

    /** The preset bar's position, kept while the editor is closed. */
    std::atomic<int> presetIndex { 0 };

private:
    Guarded<juce::String> presetName { "Init" }, presetCategory { "Default" };
    juce::StringArray userPresetNames;
    juce::Array<juce::File> userPresetFiles;
};
} // namespace hwk::Legacy
