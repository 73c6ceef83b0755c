/*
 * Ties the bar's buttons to the preset library and the file dialogs, and keeps the shown category,
 * name and dirty flag in the processor, where getText reads them back. A list entry comes in by
 * arrow or menu through selectPreset, a file through setLoadedFromFile, and both end in showName.
 * A file leaves the place in the list alone, so the arrows go on from the last list entry.
 */
#include "editor/presets/PresetsWidget.h"

#include "editor/presets/RandomPresetName.h"
#include "uikit/MenuOptions.h"

namespace hwk
{
// The list must hold at least one entry, or the clamp's upper bound would be -1. A stored index of
// 12 with 10 presets becomes 9. The order has to be declared before the index, which is worked out
// from it.
PresetsWidget::PresetsWidget (ZentrovaAudioProcessor& owner, zv::PresetLibrary& presets, zv::PresetDialogs& fileDialogs,
                              std::function<void()> onOpen, std::function<void()> onSave)
    : processor (owner),
      library (presets),
      dialogs (fileDialogs),
      order (library.listPresets()),
      index (std::clamp (processor.presetIndex.load(), 0, (int) order.size() - 1))
{
    setUp (dice, "Random preset name", [this] { showName ("User", zv::generateRandomPresetName(), true); });
    setUp (factoryButton, "Factory presets", [this] { showFactoryMenu(); });
    setUp (openButton, "Open preset from disk", onOpen ? onOpen : [this] { openWithPlainDialog(); });
    setUp (saveButton, "Save/Export preset", onSave ? onSave : [this] { saveWithPlainDialog(); });
    setUp (previousButton, "Previous preset", [this] { step (-1); });
    setUp (nextButton, "Next preset", [this] { step (1); });

    // Runs after setUp, which sets the titles that are copied here.
    for (auto* button : std::initializer_list<Clickable*> { &dice, &factoryButton, &openButton, &saveButton })
        button->setTooltip (button->getTitle());

    factoryButton.hasLeftEdge = true;
}

void PresetsWidget::setUp (Clickable& button, const juce::String& name, std::function<void()> action)
{
    button.setTitle (name);
    button.onClick = std::move (action);
    addAndMakeVisible (button);
}

void PresetsWidget::rebuildPresetOrder()
{
    // A copy, because the next line replaces the list it comes from.
    const auto current = order[(size_t) index];
    order = library.listPresets();
    moveTo (current);
}

// A preset that is gone leaves the index where it was, cut to the last entry: 7 in a list that has
// shrunk to 7 entries becomes 6.
void PresetsWidget::moveTo (const zv::Preset& preset)
{
    const auto found = std::ranges::find (order, preset);
    index = found != order.end() ? (int) (found - order.begin()) : std::min (index, (int) order.size() - 1);
}

void PresetsWidget::selectPreset (const zv::Preset& preset)
{
    rebuildPresetOrder();
    moveTo (preset);
    loadedFromFile = false;
    showName (preset.category, preset.name, false);
    sendChangeMessage();
}

void PresetsWidget::setLoadedFromFile (const juce::String& name)
{
    loadedFromFile = true;
    showName ("User", name, false);
}

void PresetsWidget::showName (const juce::String& category, const juce::String& name, bool modified)
{
    processor.setPresetCategory (category);
    processor.setPresetName (name);
    processor.dirty = modified;
    repaint();
}

// The neighbour is copied out of the list, since selectPreset rebuilds that list while it still
// uses the preset.
void PresetsWidget::step (int direction)
{
    rebuildPresetOrder();

    // The list does not wrap: at either end the arrow does nothing.
    if (! juce::isPositiveAndBelow (index + direction, order.size()))
        return;

    // One that fails to load is passed over, or the arrows could never reach the presets beyond it. The bar goes on
    // naming the preset that is loaded.
    if (const auto preset = order[(size_t) (index + direction)]; library.load (preset))
        selectPreset (preset);
    else
        index += direction;

    // Stored after a failed load as well. The constructor reads it, so a bar built later starts
    // from this place.
    processor.presetIndex = index;
}

void PresetsWidget::showFactoryMenu()
{
    library.createMenu ([this] (const auto& preset) { selectPreset (preset); })
        .showMenuAsync (makePopupMenuOptions (*this));
}

void PresetsWidget::openWithPlainDialog()
{
    dialogs.importPreset (ZentrovaAudioProcessor::getUserPresetFolder(),
                          [this] (const juce::File& file) { setLoadedFromFile (file.getFileNameWithoutExtension()); });
}

void PresetsWidget::saveWithPlainDialog()
{
    const auto& entry = order[(size_t) index];
    // The empty state is offered under a random name, any other entry under its own.
    const auto listedName = entry.kind == zv::Preset::Kind::emptyState ? zv::generateRandomPresetName() : entry.name;

    dialogs.savePreset (loadedFromFile ? processor.getPresetName() : listedName, false,
                        [this] (const juce::File& file) { setLoadedFromFile (file.getFileNameWithoutExtension()); });
}

juce::String PresetsWidget::getText() const
{
    return processor.getPresetCategory() + " :: " + processor.getPresetName() + (processor.dirty ? " *" : "");
}

void PresetsWidget::setColours (const BarColours& newColours)
{
    colours = newColours;
    dice.setIconColour (colours.foreground);

    for (auto* button :
         std::initializer_list<BarButton*> { &factoryButton, &openButton, &saveButton, &previousButton, &nextButton })
        button->setColours (colours);

    repaint();
}

void PresetsWidget::paint (juce::Graphics& g)
{
    g.fillAll (colours.background);
    g.setColour (colours.border);
    g.drawRect (getLocalBounds());

    const auto textArea = getLocalBounds().withTrimmedBottom (getHeight() / 2);
    g.setColour (colours.foreground);
    g.setFont (0.7f * (float) textArea.getHeight());
    // The same margin on both sides keeps the text centred in the bar and clear of the dice, whose
    // right edge is at 15: 20 wide, less 5 all round.
    g.drawText (getText(), textArea.reduced (dice.getRight(), 0), juce::Justification::centred);
}

void PresetsWidget::resized()
{
    auto area = getLocalBounds();
    dice.setBounds (area.removeFromTop (getHeight() / 2).removeFromLeft (20).reduced (5));

    // Square, as taking from the left leaves the height alone. In a bar of 250 by 60, three
    // buttons of 30 leave 160, and each arrow gets 80.
    for (auto* button : { &factoryButton, &openButton, &saveButton })
        button->setBounds (area.removeFromLeft (area.getHeight()));

    previousButton.setBounds (area.removeFromLeft (area.getWidth() / 2));
    nextButton.setBounds (area);
}
} // namespace hwk
