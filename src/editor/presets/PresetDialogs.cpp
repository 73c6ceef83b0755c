/*
 * Runs the file dialogs for presets as a chain of callbacks: a file is chosen, then loaded, or
 * confirmed and written, and only then is the caller told. Every step may finish long after the
 * call that began it, so the callbacks carry copies of what they need. Cancelling at any point
 * ends the chain silently, while a failure brings up a message.
 */
#include "editor/presets/PresetDialogs.h"

#include "plugin/PresetBundle.h"

namespace zv
{
namespace
{
using Browser = juce::FileBrowserComponent;

/** The preset lists hold only ".xml" files, and not every platform's dialog adds the extension. */
juce::File withPresetExtension (const juce::File& file)
{
    // Appends rather than replaces: "Pad.v2" becomes "Pad.v2.xml", not "Pad.xml".
    return file.hasFileExtension ("xml") ? file : file.getSiblingFile (file.getFileName() + ".xml");
}
} // namespace

PresetDialogs::PresetDialogs (ZentrovaAudioProcessor& owner, hwk::Legacy::AudioProcessorEditorWithModals& window,
                              PresetLibrary& presets)
    : processor (owner), editor (window), library (presets)
{
}

void PresetDialogs::choose (const juce::File& start, int modeFlags, std::function<void (const juce::File&)> onChosen)
{
    // Kept in a member because the asynchronous dialog lives only as long as its chooser.
    // Assigning a new one destroys, and so closes, the old.
    presetChooser = std::make_unique<juce::FileChooser> (juce::String(), start, "*.xml");
    presetChooser->launchAsync (modeFlags | Browser::canSelectFiles,
                                [action = std::move (onChosen)] (const juce::FileChooser& chooser)
                                {
                                    // A cancelled dialog gives an empty File.
                                    if (const auto file = chooser.getResult(); file != juce::File())
                                        action (file);
                                });
}

void PresetDialogs::importPreset (const juce::File& startFolder, OnSuccess onSuccess)
{
    choose (startFolder, Browser::openMode,
            [this, onSuccess] (const juce::File& file)
            {
                if (library.load (file))
                    onSuccess (file);
            });
}

void PresetDialogs::savePreset (const juce::String& suggestedName, bool exportBundle, OnSuccess onSuccess)
{
    // The name may come from a stored song, and must not be taken for a path.
    const auto fileName = juce::File::createLegalFileName (suggestedName + ".xml");

    // The "./" keeps the name relative. Outside Windows, getChildFile() takes a string that starts
    // with "~" for an absolute path, and createLegalFileName() leaves that character in.
    choose (ZentrovaAudioProcessor::getUserPresetFolder().getChildFile ("./" + fileName), Browser::saveMode,
            [this, exportBundle, onSuccess] (const juce::File& file)
            { onSaveChooserResult (file, exportBundle, onSuccess); });
}

void PresetDialogs::onSaveChooserResult (const juce::File& chosen, bool exportBundle, const OnSuccess& onSuccess)
{
    // The extension is added before the check for an existing file, so that the check looks at the
    // name that will really be written.
    const auto file = withPresetExtension (chosen);
    const auto writeIt = [this, file, exportBundle, onSuccess] { write (file, exportBundle, onSuccess); };
    // An export puts the preset inside the bundle's folder, so that is the file to look for.
    // write() still gets the chosen one.
    const auto target = exportBundle ? PresetBundle (file).getPresetFile() : file;

    // Asked here rather than by the file dialog, which knows only the name as it was typed and has a look of its own.
    if (target.existsAsFile())
        editor.askToConfirm ("Replace Preset",
                             file.getFileNameWithoutExtension().quoted() + " exists already. Replace it?", writeIt);
    else
        writeIt();
}

void PresetDialogs::write (const juce::File& file, bool exportBundle, const OnSuccess& onSuccess)
{
    auto written = file;

    if (processor.savePreset (written, exportBundle))
    {
        // Refreshed before the callback, so that the caller already finds the new preset in the
        // list.
        processor.refreshPresetList();
        onSuccess (file);
        return;
    }

    const auto name = file.getFileNameWithoutExtension().quoted();

    if (exportBundle)
        editor.showMessage ("Preset Not Exported",
                            name + " could not be written, or one of its samples could not be copied.");
    else
        editor.showMessage ("Preset Not Saved", name + " could not be written.");
}
} // namespace zv
