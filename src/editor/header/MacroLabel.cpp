#include "editor/header/MacroLabel.h"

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
