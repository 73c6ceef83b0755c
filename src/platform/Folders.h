#pragma once

#include <juce_core/juce_core.h>

/** Where the product's files lie on this operating system. Any thread but the audio thread; nothing is created. */
namespace zv::platform
{
/** The user's application-data folder. */
juce::File applicationDataFolder();

/** Holds the settings files and the user's presets. */
juce::File settingsFolder();

/** Holds the factory content: "Samples", "Presets" and "Skins". It need not exist. */
juce::File contentFolder();

/** The folders directly inside one of the content folder's own, such as "Skins", in the platform's file order. */
juce::Array<juce::File> listContentFolders (const juce::String& parentName);

/** The folder of one skin, with its "layout.data" and images. It need not exist. */
juce::File skinFolder (const juce::String& skinName);
} // namespace zv::platform
