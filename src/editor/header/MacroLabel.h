#pragma once

#include "plugin/ZentrovaAudioProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zv
{
/** The name under a macro knob, edited after a double click. Message thread. */
class MacroLabel final : public juce::Label
{
public:
    /** The index runs from 0 to 3. */
    MacroLabel (ZentrovaAudioProcessor&, int macroIndex);

    /** Shows the processor's name for the macro, unless the user is typing a new one. */
    void refresh();

    void resized() override;

private:
    void fitFont();
    void textWasChanged() override { fitFont(); }
    void editorShown (juce::TextEditor*) override;
    void textWasEdited() override;

    ZentrovaAudioProcessor& processor;
    const int index;
};
} // namespace zv
