#include "editor/presets/PresetLibrary.h"

#include "editor/WhileAlive.h"
#include "platform/Folders.h"
#include "plugin/PresetFiles.h"

namespace zv
{
namespace
{
constexpr auto emptyStateXml = R"(<?xml version="1.0" encoding="UTF-8"?><Zentrova><SampleList follow_rule="0"/>)"
                               R"(<Modulation/><PitchList follow_rule="0"/><FilterList follow_rule="0"/>)"
                               R"(<EffectList follow_rule="0"/><AmplitudeList follow_rule="0"/></Zentrova>)";

/** The sub-menu that holds the preset; empty for one that stands in the menu itself. */
juce::String subMenuOf (const Preset& preset)
{
    switch (preset.kind)
    {
        case Preset::Kind::factory: return preset.category;
        case Preset::Kind::user: return "User presets";
        case Preset::Kind::emptyState: break;
    }

    return {};
}
} // namespace

PresetLibrary::PresetLibrary (ZentrovaAudioProcessor& owner, hwk::Legacy::AudioProcessorEditorWithModals& window)
    : processor (owner), editor (window)
{
    scanFactoryPresets();
}

void PresetLibrary::scanFactoryPresets()
{
    for (const auto& folder : platform::listContentFolders ("Presets"))
        for (const auto& file : findPresetFiles (folder))
            factoryPresets.push_back (
                { Preset::Kind::factory, folder.getFileName(), file.getFileNameWithoutExtension(), file });
}

std::vector<Preset> PresetLibrary::listPresets()
{
    auto presets = factoryPresets;
    presets.insert (presets.begin(), Preset {});

    processor.refreshPresetList();

    for (const auto& name : processor.getUserPresetNames())
        presets.push_back ({ Preset::Kind::user, "User", name });

    return presets;
}

juce::PopupMenu PresetLibrary::createMenu (const std::function<void (const Preset&)>& onLoaded)
{
    const auto presets = listPresets();
    juce::PopupMenu menu, subMenu;

    for (size_t i = 0; i < presets.size(); ++i)
    {
        const auto choose = [this, onLoaded, preset = presets[i]]
        {
            if (load (preset))
                onLoaded (preset);
        };

        const auto title = subMenuOf (presets[i]);
        (title.isEmpty() ? menu : subMenu).addItem (presets[i].name, hwk::whileAlive (editor, choose));

        if (title.isNotEmpty() && (i + 1 == presets.size() || subMenuOf (presets[i + 1]) != title))
            menu.addSubMenu (title, std::exchange (subMenu, {}));
    }

    return menu;
}

juce::String PresetLibrary::getText (const Preset& preset) const
{
    switch (preset.kind)
    {
        case Preset::Kind::factory: return readPresetText (preset.file);
        case Preset::Kind::user:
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
    if (processor.loadPreset (text, true))
        return true;

    editor.showMessage ("Preset Not Loaded", name.quoted() + " could not be read, or is not a Zentrova preset.");
    return false;
}
} // namespace zv
