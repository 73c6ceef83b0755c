/*
 * Gathers presets from three sources, the built-in empty state, the factory folders and the user's
 * folder, and loads them all by the same route. Whatever the source, a preset is first turned into
 * XML text, which loadText() gives to the processor, so a failure is reported in one place.
 * Factory presets are scanned once on construction; the user's are read again for each list or
 * menu.
 */
#include "editor/presets/PresetLibrary.h"

#include "platform/Folders.h"
#include "plugin/PresetFiles.h"
#include "uikit/WhileAlive.h"

namespace zv
{
namespace
{
constexpr auto emptyStateXml = R"(<?xml version="1.0" encoding="UTF-8"?><Zentrova><SampleList follow_rule="0"/>)"
                               R"(<Modulation/><PitchList follow_rule="0"/><FilterList follow_rule="0"/>)"
                               R"(<EffectList follow_rule="0"/><AmplitudeList follow_rule="0"/></Zentrova>)";
} // namespace

PresetLibrary::PresetLibrary (ZentrovaAudioProcessor& owner, hwk::Legacy::AudioProcessorEditorWithModals& window)
    : processor (owner), editor (window)
{
    scanFactoryPresets();
}

void PresetLibrary::scanFactoryPresets()
{
    for (const auto& folder : platform::listContentFolders ("Presets"))
    {
        // Added before its files are looked at, so a folder without presets still counts as a
        // category.
        factoryCategories.add (folder.getFileName());

        for (const auto& file : findPresetFiles (folder))
            factoryPresets.push_back (
                { Preset::Kind::factory, folder.getFileName(), file.getFileNameWithoutExtension(), file });
    }
}

std::vector<Preset> PresetLibrary::listPresets()
{
    auto presets = factoryPresets;
    // A default-constructed Preset is the empty state. With three factory and two user presets, it
    // has index 0, the factory's 1 to 3 and the user's 4 and 5.
    presets.insert (presets.begin(), Preset {});

    // Has to come before the names are read, or presets saved or deleted meanwhile would be listed
    // wrongly.
    processor.refreshPresetList();

    for (const auto& name : processor.getUserPresetNames())
        presets.push_back ({ Preset::Kind::user, "User", name });

    return presets;
}

juce::PopupMenu PresetLibrary::createMenu (const OnLoaded& onLoaded)
{
    const auto presets = listPresets();

    // An empty category matches every preset of the kind, which suits the empty state and the
    // user's presets.
    const auto menuOf = [&] (Preset::Kind kind, const juce::String& category = {})
    {
        juce::PopupMenu items;

        for (const auto& preset : presets)
            if (preset.kind == kind && (category.isEmpty() || preset.category == category))
                items.addItem (preset.name, hwk::whileAlive (editor, makeChoice (preset, onLoaded)));

        return items;
    };

    auto menu = menuOf (Preset::Kind::emptyState);

    for (const auto& category : factoryCategories)
        menu.addSubMenu (category, menuOf (Preset::Kind::factory, category));

    // Left out altogether while the user has no presets.
    if (const auto own = menuOf (Preset::Kind::user); own.getNumItems() > 0)
        menu.addSubMenu ("User presets", own);

    return menu;
}

std::function<void()> PresetLibrary::makeChoice (const Preset& preset, const OnLoaded& onLoaded)
{
    // Captures copies: the menu's choice comes after createMenu() has returned and its list is
    // gone.
    return [this, preset, onLoaded]
    {
        if (load (preset))
            onLoaded (preset);
    };
}

juce::String PresetLibrary::getText (const Preset& preset) const
{
    switch (preset.kind)
    {
        case Preset::Kind::factory: return readPresetText (preset.file);
        case Preset::Kind::user:
            // User presets carry no file, so they are found again by name in the processor's
            // current list, not by a stored index.
            return processor.getUserPresetText (processor.getUserPresetNames().indexOf (preset.name));
        case Preset::Kind::emptyState: break;
    }

    return emptyStateXml;
}

bool PresetLibrary::load (const Preset& preset)
{
    return loadText (getText (preset), preset.name);
}

bool PresetLibrary::load (const juce::File& file)
{
    return loadText (readPresetText (file), file.getFileNameWithoutExtension());
}

bool PresetLibrary::loadText (const juce::String& text, const juce::String& name)
{
    // Also the place where an unreadable file ends up, since reading itself reports nothing here.
    // The message covers both cases.
    if (processor.loadPreset (text, true))
        return true;

    editor.showMessage ("Preset Not Loaded", name.quoted() + " could not be read, or is not a Zentrova preset.");
    return false;
}
} // namespace zv
