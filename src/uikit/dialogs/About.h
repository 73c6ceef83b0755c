#pragma once

#include "uikit/dialogs/AboutWindow.h"

namespace hwk
{
/** The content of the About dialog: a text that rolls by like film credits, endlessly. */
class About final : public juce::Component
{
public:
    About() { addAndMakeVisible (window); }

    void setText (const juce::String& text) { window.setText (text); }

    /** Starts the text again from the bottom. */
    void restart() { window.restart(); }

    void resized() override { window.setBounds (getLocalBounds()); }

private:
    AboutWindow window;
};
} // namespace hwk
