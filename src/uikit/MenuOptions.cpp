/*
 * Builds popup menu options tied to a widget and its plug-in editor, and keeps a menu scale as a
 * property on a component.
 */
#include "uikit/MenuOptions.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace hwk
{
namespace
{
const juce::Identifier menuScaleProperty { "hwkMenuScale" };

juce::Component* findEditor (juce::Component& widget)
{
    // The search below starts at the widget's parent, so a widget that is itself the editor has to
    // be caught here.
    if (auto* editor = dynamic_cast<juce::AudioProcessorEditor*> (&widget))
        return editor;

    return widget.findParentComponentOfClass<juce::AudioProcessorEditor>();
}
} // namespace

juce::PopupMenu::Options makePopupMenuOptions (juce::Component& widget)
{
    return juce::PopupMenu::Options()
        .withMousePosition()
        .withParentComponent (findEditor (widget))
        .withDeletionCheck (widget);
}

juce::PopupMenu::Options makeDropdownMenuOptions (juce::Component& widget)
{
    // Naming a target also moves the menu to it, so the position is set again.
    return makePopupMenuOptions (widget).withTargetComponent (widget).withMousePosition();
}

void setMenuScale (juce::Component& window, float scale)
{
    window.getProperties().set (menuScaleProperty, scale);
}

float getMenuScale (const juce::PopupMenu::Options& options)
{
    // The nearest scale wins: with 1.5 on the editor and 2 on a panel inside it, a menu parented
    // to the panel gets 2.
    for (const auto* window = options.getParentComponent(); window != nullptr; window = window->getParentComponent())
        if (const auto* scale = window->getProperties().getVarPointer (menuScaleProperty))
            return (float) *scale;

    return 1.0f;
}
} // namespace hwk
