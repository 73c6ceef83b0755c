/*
 * Connects the preset bar and the options menu to the processor, and puts both into the editor
 * window. What is picked in the menu is passed on to the bar, so the bar shows the current preset
 * whichever way it was loaded. Change messages come from two sources, the bar and the undo
 * history, and changeListenerCallback() tells them apart. The owner calls refreshSkin() and
 * layOut() to apply colours and positions.
 */
#include "editor/presets/PresetControls.h"

#include "platform/Folders.h"
#include "uikit/MenuOptions.h"
#include "uikit/WhileAlive.h"

namespace zv
{
PresetControls::PresetControls (hwk::Legacy::AudioProcessorEditorWithModals& window, ZentrovaAudioProcessor& owner,
                                std::function<void (float)> setScale)
    : editor (window), processor (owner)
{
    optionsMenu.showPresets = false;
    optionsMenu.onScaleChosen = std::move (setScale);
    optionsMenu.addMenuItems = [this] (juce::PopupMenu& menu) { addOptionsMenuItems (menu); };
    optionsMenu.onPresetChosen = [this] (const Preset& preset) { presetsWidget.selectPreset (preset); };
    optionsMenu.onPresetFileLoaded = [this] (const juce::String& name) { presetsWidget.setLoadedFromFile (name); };

    editor.addAndMakeVisible (presetsWidget);
    editor.addAndMakeVisible (optionsMenu);
    presetsWidget.addChangeListener (this);
    processor.getController().getUndo().addChangeListener (this);
}

PresetControls::~PresetControls()
{
    // The undo history is the processor's and can outlive this object, so it must not be left with
    // a dangling listener. The preset bar is a member and goes away with it.
    processor.getController().getUndo().removeChangeListener (this);
}

// A message from the bar repaints the whole window. One from the undo history updates the dirty
// flag first, so that the bar's repaint can show it.
void PresetControls::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &presetsWidget)
    {
        editor.repaint();
        return;
    }

    // A preset counts as modified while there is something to undo.
    processor.dirty = processor.getController().canUndo();
    presetsWidget.repaint();
}

// Colours are handed over as values, so this has to run again after a change of skin.
void PresetControls::refreshSkin()
{
    presetsWidget.setColours ({ .background = layout->getSkinColour ("ColourLFOBackground"),
                                .border = layout->getSkinColour ("ColourBlack"),
                                .foreground = layout->getSkinColour ("ColourWhite") });
}

void PresetControls::layOut (UiScale scale)
{
    // The skin decides only where the bar and the menu stand; their sizes are fixed here.
    const auto bar = layout->getPosition ("preset_position");
    presetsWidget.setBounds (scale.box (bar.a, bar.b, 450, 64));

    const auto options = layout->getPosition ("options_menu_position");
    optionsMenu.setBounds (scale.box (options.a, options.b, 61, 22));
}

void PresetControls::importPreset()
{
    // Runs only after a successful load. Opening Exports/Pad/Pad.xml leaves Exports as the next
    // folder to browse and shows "Pad" in the bar.
    dialogs.importPreset (processor.presetBrowseFolder,
                          [this] (const juce::File& file)
                          {
                              // The file of a bundle lies one folder below the bundle's neighbours.
                              processor.presetBrowseFolder = file.getParentDirectory().getParentDirectory();
                              presetsWidget.setLoadedFromFile (file.getFileNameWithoutExtension());
                          });
}

void PresetControls::showSaveMenu()
{
    juce::PopupMenu menu;
    // The menu returns at once and answers later, when the window may be gone; hence the guard on
    // the editor, which owns this object.
    menu.addItem ("Save preset...", hwk::whileAlive (editor, [this] { savePreset (false); }));
    menu.addItem ("Export preset...", hwk::whileAlive (editor, [this] { savePreset (true); }));
    menu.showMenuAsync (hwk::makeDropdownMenuOptions (presetsWidget));
}

void PresetControls::savePreset (bool exportBundle)
{
    // The bar takes the name from the file that was written, which may differ from the one
    // suggested. A cancelled or failed save leaves it unchanged.
    dialogs.savePreset (processor.getPresetName(), exportBundle, [this] (const juce::File& file)
                        { presetsWidget.setLoadedFromFile (file.getFileNameWithoutExtension()); });
}

void PresetControls::addOptionsMenuItems (juce::PopupMenu& menu)
{
    menu.addItem ("Clear all preview steps",
                  hwk::whileAlive (editor, [this] { processor.getController().clearPreviewSteps(); }));
    menu.addSubMenu ("Themes", createThemesMenu());
}

juce::PopupMenu PresetControls::createThemesMenu()
{
    juce::PopupMenu menu;

    for (const auto& folder : platform::listContentFolders ("Skins"))
    {
        const auto name = folder.getFileName();
        // The last flag ticks the skin in use. The name is captured by value, as the folder list
        // is gone when the choice is made.
        menu.addItem (name, true, name == processor.getSkinName(),
                      hwk::whileAlive (editor, [this, name] { processor.applySkin (name); }));
    }

    // Without any theme there is nothing to make the default, and the sub-menu stays empty.
    if (menu.getNumItems() > 0)
    {
        menu.addSeparator();
        menu.addItem ("Set as default", hwk::whileAlive (editor, [this] { saveSkinAsDefault(); }));
    }

    return menu;
}

void PresetControls::saveSkinAsDefault()
{
    if (! processor.writeDefaultSkin())
        editor.showMessage ("Setting Not Saved", "The default theme could not be written.");
}
} // namespace zv
