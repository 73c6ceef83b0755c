#include "editor/header/MacroLabel.h"

#include "uikit/look/Fonts.h"

namespace zv
{
MacroLabel::MacroLabel (ZentrovaAudioProcessor& owner, int macroIndex) : processor (owner), index (macroIndex)
{
    setJustificationType (juce::Justification::centredTop);
    setEditable (false, true);

    // The text editor is black in every skin.
    setColour (backgroundWhenEditingColourId, juce::Colours::black);
    setColour (textWhenEditingColourId, juce::Colours::white);
    setColour (outlineWhenEditingColourId, juce::Colours::transparentBlack);

    refresh();
}

void MacroLabel::refresh()
{
    if (! isBeingEdited())
        setText (processor.getMacroName (index), juce::dontSendNotification);
}

void MacroLabel::resized()
{
    juce::Label::resized();

    // Neighbouring labels overlap, so a long name has to keep to the middle of its own.
    const auto margin = getWidth() / 11;
    setBorderSize ({ 1, margin, 1, margin });
    fitFont();
}

/** Large enough to be read in the smallest window, unless the name is too long for that. */
void MacroLabel::fitFont()
{
    const auto size = 13.0f * processor.getUIScale();
    const auto large = hwk::Fonts::regular().withPointHeight (size);
    const auto room = getWidth() - getBorderSize().getLeftAndRight();

    setFont (juce::GlyphArrangement::getStringWidthInt (large, getText()) <= room
                 ? large
                 : hwk::Fonts::readable (large.withHeight (size)));
}

void MacroLabel::editorShown (juce::TextEditor* textEditor)
{
    constexpr int maxNameLength = 20;

    textEditor->setInputRestrictions (maxNameLength);
    textEditor->setJustification (juce::Justification::centredTop);
    juce::Label::editorShown (textEditor);
}

void MacroLabel::textWasEdited()
{
    processor.setMacroName (index, getText());
}
} // namespace zv
