/*
 * Passes four mouse callbacks on to the base class only when the left button is among those in the
 * event; hovering and the wheel are not filtered.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace hwk::UIKit
{
/** Makes a component ignore every mouse button but the left one. */
template <typename Base>
class LeftClickOnly : public Base
{
public:
    using Base::Base;

    void mouseDown (const juce::MouseEvent& event) override
    {
        if (event.mods.isLeftButtonDown())
            Base::mouseDown (event);
    }

    void mouseDrag (const juce::MouseEvent& event) override
    {
        if (event.mods.isLeftButtonDown())
            Base::mouseDrag (event);
    }

    // JUCE still lists the released button in the modifiers of a mouseUp, so the end of a left
    // click passes this test.
    void mouseUp (const juce::MouseEvent& event) override
    {
        if (event.mods.isLeftButtonDown())
            Base::mouseUp (event);
    }

    void mouseDoubleClick (const juce::MouseEvent& event) override
    {
        if (event.mods.isLeftButtonDown())
            Base::mouseDoubleClick (event);
    }
};
} // namespace hwk::UIKit
