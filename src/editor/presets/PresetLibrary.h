#pragma once

#include "editor/AudioProcessorEditorWithModals.h"
#include "plugin/ZentrovaAudioProcessor.h"

#include <vector>

namespace zv
{
/** One entry of the preset lists. */
struct Preset
{
    enum class Kind
    {
        emptyState,
        factory,
        user
    };

    Kind kind = Kind::emptyState;
    juce::String category = "Init", name = "Default";
    juce::File file {}; ///< of a factory preset

    bool operator== (const Preset&) const = default;
};

/** The presets that the menus and the arrows offer, in one flat order: the empty state, the factory's categories,
    then the user's own. Message thread.
*/
class PresetLibrary
{
public:
    using OnLoaded = std::function<void (const Preset&)>;

    /** The factory's presets are listed once, here. A load that fails is reported in the editor's dialog. */
    PresetLibrary (ZentrovaAudioProcessor&, hwk::Legacy::AudioProcessorEditorWithModals&);

    int getFactoryPresetCount() const { return (int) factoryPresets.size(); }

    /** The flat order, with the user's presets as their folder holds them now. */
    std::vector<Preset> listPresets();

    /** "Default" and a sub-menu for each category. A choice is loaded, and then passed to the function. */
    juce::PopupMenu createMenu (const OnLoaded&);

    /** Makes the preset the current state. The name, the category and the dirty flag are the caller's to set. */
    [[nodiscard]] bool load (const Preset&);
    [[nodiscard]] bool load (const juce::File&);

private:
    void scanFactoryPresets();
    std::function<void()> makeChoice (const Preset&, const OnLoaded&);
    juce::String getText (const Preset&) const;
    bool loadText (const juce::String& text, const juce::String& name);

    ZentrovaAudioProcessor& processor;
    hwk::Legacy::AudioProcessorEditorWithModals& editor;
    juce::StringArray factoryCategories;
    std::vector<Preset> factoryPresets;
};
} // namespace zv
