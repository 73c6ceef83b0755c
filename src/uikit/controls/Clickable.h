#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace hwk
{
/** The base of self-painted buttons: acts when the left button is released, and repaints on hover. */
class Clickable : public juce::Component, public juce::SettableTooltipClient
{
public:
    /** Optional. */
    std::function<void()> onClick;

    void mouseUp (const juce::MouseEvent& event) override
    {
        if (event.mods.isLeftButtonDown())
            juce::NullCheckedInvocation::invoke (onClick);
    }

protected:
    Clickable() { setRepaintsOnMouseActivity (true); }
};
} // namespace hwk
