#pragma once

#include "editor/presets/PresetDialogs.h"
#include "uikit/controls/Clickable.h"

namespace hwk::Legacy
{
/** The "Options" box and its menu: the owner's entries, the UI size, presets and the About box. Message thread. */
class OptionsMenu final : public Clickable
{
public:
    OptionsMenu (ZentrovaAudioProcessor&, AudioProcessorEditorWithModals&, zv::PresetLibrary&, zv::PresetDialogs&);

    /** Whether the menu has its "Presets" sub-menu. */
    bool showPresets = true;

    // All optional.
    std::function<void (juce::PopupMenu&)> addMenuItems; ///< puts the owner's entries at the top
    std::function<void (float scale)> onScaleChosen;
    std::function<void (const zv::Preset&)> onPresetChosen;            ///< after it has been loaded
    std::function<void (const juce::String& name)> onPresetFileLoaded; ///< likewise

    void paint (juce::Graphics&) override;

private:
    void showMenu();
    juce::PopupMenu createSizeMenu();
    juce::PopupMenu createPresetsMenu();
    void choosePreset (const zv::Preset&);

    void saveSizeAsDefault();
    void doLoadPreset();
    void doSavePreset();

    ZentrovaAudioProcessor& processor;
    AudioProcessorEditorWithModals& editor;
    zv::PresetLibrary& library;
    zv::PresetDialogs& dialogs;
    juce::String currentPresetName; // of the file that was loaded here last
};
} // namespace hwk::Legacy
