/*
 * Opens a popup menu on a click, with sizes, presets and an About entry after the items that the
 * owner adds. The menu is asynchronous, so its entries run after showMenu() has returned. Choices
 * leave through callbacks, and an unset one is skipped. currentPresetName links loading to saving:
 * a loaded file sets the name that the next save starts from.
 */
#include "editor/OptionsMenu.h"

#include "editor/UiScale.h"
#include "editor/presets/RandomPresetName.h"
#include "uikit/MenuOptions.h"
#include "uikit/WhileAlive.h"
#include "uikit/look/Fonts.h"

namespace hwk::Legacy
{
OptionsMenu::OptionsMenu (ZentrovaAudioProcessor& owner, AudioProcessorEditorWithModals& window,
                          zv::PresetLibrary& presets, zv::PresetDialogs& fileDialogs)
    : processor (owner), editor (window), library (presets), dialogs (fileDialogs)
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    onClick = [this] { showMenu(); };
}

void OptionsMenu::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff1c1c1c));
    g.setColour (juce::Colours::black);
    g.drawRect (getLocalBounds());

    g.setColour (juce::Colours::white);
    // The height follows the UI scale: 15 at scale 1, 30 at scale 2.
    g.setFont (hwk::Fonts::readable (hwk::Fonts::regular().withHeight (15.0f * processor.getUIScale())));
    g.drawFittedText ("Options", getLocalBounds(), juce::Justification::centred, 1);
}

void OptionsMenu::showMenu()
{
    juce::PopupMenu menu;
    // Called while the menu is still empty, so the owner's items come first.
    juce::NullCheckedInvocation::invoke (addMenuItems, menu);
    menu.addSubMenu ("UI Size", createSizeMenu());

    if (showPresets)
        menu.addSubMenu ("Presets", createPresetsMenu());

    menu.addItem ("About...", whileAlive (*this, [this] { editor.showAbout(); }));
    menu.showMenuAsync (makePopupMenuOptions (*this));
}

juce::PopupMenu OptionsMenu::createSizeMenu()
{
    constexpr std::pair<const char*, float> sizes[] { { "Small", zv::UiScale::smallSize },
                                                      { "Medium", zv::UiScale::mediumSize },
                                                      { "Large", zv::UiScale::largeSize } };
    juce::PopupMenu menu;

    // The tick marks the size in use, compared with a tolerance because scales are floats. A scale
    // that matches none of the three leaves them all unticked. The entry copies its scale, since
    // it runs after this loop has ended.
    for (const auto& [name, scale] : sizes)
        menu.addItem (name, true, juce::approximatelyEqual (scale, processor.getUIScale()),
                      whileAlive (*this, [this, chosen = scale]
                                  { juce::NullCheckedInvocation::invoke (onScaleChosen, chosen); }));

    menu.addSeparator();
    menu.addItem ("Save current size as default", whileAlive (*this, [this] { saveSizeAsDefault(); }));
    return menu;
}

juce::PopupMenu OptionsMenu::createPresetsMenu()
{
    auto menu = library.createMenu ([this] (const auto& preset) { choosePreset (preset); });

    menu.addSeparator();
    menu.addItem ("Load preset...", whileAlive (*this, [this] { doLoadPreset(); }));
    menu.addItem ("Save preset...", whileAlive (*this, [this] { doSavePreset(); }));
    return menu;
}

void OptionsMenu::choosePreset (const zv::Preset& preset)
{
    // The empty state has no file name to keep, so the next save starts from a random one.
    if (preset.kind == zv::Preset::Kind::emptyState)
        currentPresetName.clear();

    juce::NullCheckedInvocation::invoke (onPresetChosen, preset);
}

void OptionsMenu::saveSizeAsDefault()
{
    // Success is silent; only a failed write shows a message.
    if (! zv::settings::writeScale (processor.getUIScale()))
        editor.showMessage ("Setting Not Saved", "The default size could not be written.");
}

void OptionsMenu::doLoadPreset()
{
    dialogs.importPreset (ZentrovaAudioProcessor::getUserPresetFolder(),
                          [this] (const juce::File& file)
                          {
                              // Stored before the callback runs, so that both hold the same name:
                              // "Bass.xml" gives "Bass".
                              currentPresetName = file.getFileNameWithoutExtension();
                              juce::NullCheckedInvocation::invoke (onPresetFileLoaded, currentPresetName);
                          });
}

void OptionsMenu::doSavePreset()
{
    // Without a loaded file there is no name to offer, so a random one fills in.
    const auto name = currentPresetName.isNotEmpty() ? currentPresetName : zv::generateRandomPresetName();
    dialogs.savePreset (name, false, [] (const juce::File&) {});
}
} // namespace hwk::Legacy
