#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zv
{
/** Keeps the keyboard with the text field that is open in a window. Message thread.

    An X11 window manager gives the focus to the host's window at every click, and the editor takes it back. Word of
    that comes only after the click has opened its text field, and JUCE then hands the keyboard to whatever had it
    before the click.
*/
class TextFocusKeeper final : private juce::FocusChangeListener
{
public:
    explicit TextFocusKeeper (juce::Component& windowToWatch);
    ~TextFocusKeeper() override;

private:
    void globalFocusChanged (juce::Component* focused) override;

    juce::Component& window;

    JUCE_DECLARE_NON_COPYABLE (TextFocusKeeper)
};
} // namespace zv
