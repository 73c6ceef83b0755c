#pragma once

#include "editor/presets/ArrowButton.h"
#include "editor/presets/DiceButton.h"
#include "editor/presets/PresetButton.h"
#include "editor/presets/PresetDialogs.h"

namespace hwk
{
/** The preset bar: names the current preset, and offers the others by menu and by arrows. Message thread.
    It sends a change message whenever an entry of the lists has become the current preset.
*/
class PresetsWidget final : public juce::Component, public juce::ChangeBroadcaster
{
public:
    /** The open and save buttons call the two functions; an empty one stands for a plain file dialog. */
    PresetsWidget (ZentrovaAudioProcessor&, zv::PresetLibrary&, zv::PresetDialogs&, std::function<void()> onOpen,
                   std::function<void()> onSave);

    /** "Category :: Name", with " *" after it once the preset has been modified. */
    juce::String getText() const;

    /** Takes up user presets that have come or gone, and stays on the current entry if that is still there. */
    void rebuildPresetOrder();

    /** Makes an entry of the lists the current one, after the caller has loaded it. */
    void selectPreset (const zv::Preset&);

    /** Shows a preset that was loaded from, or saved to, a file chosen on disk. */
    void setLoadedFromFile (const juce::String& name);

    void setColours (const BarColours&);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void setUp (Clickable&, const juce::String& name, std::function<void()> action);
    void moveTo (const zv::Preset&);
    void step (int direction);
    void showFactoryMenu();
    void showName (const juce::String& category, const juce::String& name, bool modified);
    void openWithPlainDialog();
    void saveWithPlainDialog();

    ZentrovaAudioProcessor& processor;
    zv::PresetLibrary& library;
    zv::PresetDialogs& dialogs;

    std::vector<zv::Preset> order; // never empty
    int index;                     // always a place in the order
    bool loadedFromFile = false;

    BarColours colours;
    DiceButton dice;
    PresetButton factoryButton { BinaryData::icon_presets_svg }, openButton { BinaryData::icon_open_svg },
        saveButton { BinaryData::icon_save_svg };
    ArrowButton previousButton { 0.5f }, nextButton { 0.0f };
};
} // namespace hwk
