#pragma once

#include "editor/presets/PresetLibrary.h"

namespace zv
{
/** The file dialogs that open, save and export a preset. A new one closes one that is still open. Message thread.

    A failure is reported in the editor's dialog. Nothing is called back once the editor, which owns this, is gone.
*/
class PresetDialogs
{
public:
    /** Gets the chosen file, after it has been loaded or written. */
    using OnSuccess = std::function<void (const juce::File&)>;

    PresetDialogs (ZentrovaAudioProcessor&, hwk::Legacy::AudioProcessorEditorWithModals&, PresetLibrary&);

    void importPreset (const juce::File& startFolder, OnSuccess);

    /** Starts in the user's preset folder. A bundle is a folder with the preset and copies of its samples. */
    void savePreset (const juce::String& suggestedName, bool exportBundle, OnSuccess);

private:
    void choose (const juce::File& start, int modeFlags, std::function<void (const juce::File&)> onChosen);
    void onSaveChooserResult (const juce::File& chosen, bool exportBundle, const OnSuccess&);
    void write (const juce::File&, bool exportBundle, const OnSuccess&);

    ZentrovaAudioProcessor& processor;
    hwk::Legacy::AudioProcessorEditorWithModals& editor;
    PresetLibrary& library;
    std::unique_ptr<juce::FileChooser> presetChooser;
};
} // namespace zv
