#pragma once

#include "editor/OptionsMenu.h"
#include "editor/UiScale.h"
#include "editor/presets/PresetsWidget.h"

namespace zv
{
/** The preset bar and the options menu, tied to the processor's presets and skins. Message thread. */
class PresetControls final : private juce::ChangeListener
{
public:
    /** Adds both to the window. The function is called with a UI scale that has been chosen from the menu. */
    PresetControls (hwk::Legacy::AudioProcessorEditorWithModals& window, ZentrovaAudioProcessor&,
                    std::function<void (float)> setScale);
    ~PresetControls() override;

    int getFactoryPresetCount() const { return library.getFactoryPresetCount(); }

    void refreshSkin();
    void layOut (UiScale);

private:
    /** From the preset bar and the undo history. */
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    void importPreset();
    void showSaveMenu();
    void savePreset (bool exportBundle);

    void addOptionsMenuItems (juce::PopupMenu&);
    juce::PopupMenu createThemesMenu();
    void saveSkinAsDefault();

    hwk::Legacy::AudioProcessorEditorWithModals& editor;
    ZentrovaAudioProcessor& processor;
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();

    PresetLibrary library { processor, editor };
    PresetDialogs dialogs { processor, editor, library };
    hwk::PresetsWidget presetsWidget { processor, library, dialogs, [this] { importPreset(); },
                                       [this] { showSaveMenu(); } };
    hwk::Legacy::OptionsMenu optionsMenu { processor, editor, library, dialogs };
};
} // namespace zv
