/*
 * Keeps the user's preset files and their names as two parallel lists, which refreshPresetList
 * rebuilds together so that one index fits both. The constructor fills them once.
 */
#include "plugin/AudioProcessorBase.h"

#include "platform/Folders.h"
#include "platform/Text.h"
#include "plugin/PresetFiles.h"

namespace hwk::Legacy
{
AudioProcessorBase::AudioProcessorBase (const BusesProperties& buses) : juce::AudioProcessor (buses)
{
    refreshPresetList();
}

juce::File AudioProcessorBase::getUserPresetFolder()
{
    auto folder = zv::platform::settingsFolder().getChildFile ("User presets");

    if (! folder.exists())
        folder.createDirectory();

    return folder;
}

void AudioProcessorBase::refreshPresetList()
{
    userPresetFiles = zv::findPresetFiles (getUserPresetFolder());
    userPresetNames.clear();

    for (const auto& file : userPresetFiles)
        userPresetNames.add (file.getFileNameWithoutExtension());
}

juce::String AudioProcessorBase::getUserPresetText (int index) const
{
    // For an index out of range juce::Array gives a default File, which reads as empty text.
    return zv::platform::readText (userPresetFiles[index]);
}
} // namespace hwk::Legacy
