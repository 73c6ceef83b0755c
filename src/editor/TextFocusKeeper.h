#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zv
{
/** Looks after the keyboard focus of the text field that is open in a window. Message thread.

    An X11 window manager gives the focus to the host's window at every click, and the editor takes it back. Word of
    that comes only after the click has opened its text field, and JUCE then hands the keyboard to whatever had it
    before the click, which holds the field: the keeper gives it back to the field.

    A press anywhere else in the window ends the typing. JUCE leaves the focus where it is when the press lands on a
    part of the window that does not take the keyboard itself, so the keeper hands the keyboard to the window, and
    the field takes what was typed as it loses it.
*/
class TextFocusKeeper final : private juce::FocusChangeListener, private juce::MouseListener
{
public:
    explicit TextFocusKeeper (juce::Component& windowToWatch);
    ~TextFocusKeeper() override;

private:
    void globalFocusChanged (juce::Component* focused) override;
    void mouseDown (const juce::MouseEvent&) override;

    juce::Component& window;
    juce::Component::SafePointer<juce::TextEditor> leftField; ///< open when the user pressed elsewhere

    JUCE_DECLARE_NON_COPYABLE (TextFocusKeeper)
};
} // namespace zv
