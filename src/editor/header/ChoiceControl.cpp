/*
 * Shows the chosen entry as text and offers all of them in a popup menu. A pick goes through
 * writeValue() to the parameter and comes back through setValue(), the one place that changes
 * choice, so host changes and menu picks take the same path.
 */
#include "editor/header/ChoiceControl.h"

#include "uikit/UIKit.h"
#include "uikit/look/Fonts.h"

namespace zv
{
namespace
{
// A popup menu returns 0 when it is dismissed, so item ids must start above that. Entry 2 gets id
// 102, and 102 - 100 gives the index back.
constexpr int firstItemId = 100;
}

ChoiceControl::ChoiceControl (juce::AudioProcessorValueTreeState& apvts, const juce::String& parameterID,
                              Controller& documentController, std::span<const Entry> choices)
    : AttachedControlBase (apvts, parameterID), controller (documentController), entries (choices)
{
    setComponentID (parameterID);
    setRepaintsOnMouseActivity (true);
    // Runs while the derived part is not yet built, so this first call reaches the empty
    // choiceChanged() here and not an override.
    showLatestValue();
}

void ChoiceControl::setValue (float value)
{
    // A value out of range leaves the old choice, so choice remains a valid index for
    // getValueText().
    if (value >= 0.0f && value < (float) entries.size())
        choice = (int) value;

    repaint();
    choiceChanged();
}

void ChoiceControl::mouseUp (const juce::MouseEvent& event)
{
    if (! event.mods.isLeftButtonDown())
        return;

    // The timer may lag behind the host, so the value is refreshed first for the menu to tick the
    // right entry.
    showLatestValue();
    juce::PopupMenu menu;

    for (int i = 0; i < (int) entries.size(); ++i)
        menu.addItem (firstItemId + i, entries[(size_t) i].menuText, true, i == choice);

    menu.showMenuAsync (hwk::makeDropdownMenuOptions (*this),
                        [self = SafePointer (this)] (int result)
                        {
                            // The menu answers later, when the control may be gone; the
                            // SafePointer is then null.
                            if (self != nullptr && result != 0)
                                self->writeValue ((float) (result - firstItemId));
                        });
}

juce::Font ChoiceControl::getLabelFont (float fontHeight) const
{
    return hwk::Fonts::readable (hwk::Fonts::semiBold().withPointHeight (fontHeight * getScale()));
}

void ChoiceControl::drawLabel (juce::Graphics& g, const juce::String& label, float fontHeight,
                               juce::Justification justification) const
{
    g.setColour (layout->getSkinColour ("ColourWhite"));
    g.setFont (getLabelFont (fontHeight));
    g.drawText (label, getLocalBounds(), justification);
}

void ChoiceControl::drawValue (juce::Graphics& g, juce::Rectangle<int> area, float fontHeight,
                               juce::Justification justification) const
{
    // The hover colour follows the mouse because the constructor asks for repaints on mouse
    // activity.
    g.setColour (layout->getSkinColour (isMouseOver() ? "ColourWhiteHover" : "ColourWhite"));
    g.setFont (hwk::Fonts::readable (hwk::Fonts::regular().withPointHeight (fontHeight * getScale())));
    g.drawText (getValueText(), area, justification);
}

juce::Rectangle<int> ChoiceControl::getAreaAfter (const juce::String& label, float fontHeight) const
{
    // Measured in the font that drawLabel() uses, or the value could overlap the label. A label 80
    // wide puts the value at 85.
    const auto labelWidth = juce::GlyphArrangement::getStringWidthInt (getLabelFont (fontHeight), label);
    return getLocalBounds().withTrimmedLeft (labelWidth + 5);
}

void ChoiceControl::drawLabelAndValue (juce::Graphics& g, const juce::String& label, float fontHeight) const
{
    drawLabel (g, label, fontHeight, juce::Justification::centredLeft);
    drawValue (g, getAreaAfter (label, fontHeight), fontHeight, juce::Justification::centredLeft);
}
} // namespace zv
