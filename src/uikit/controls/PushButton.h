#pragma once

#include "uikit/images/Artwork.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace hwk::UIKit
{
/** A round button whose toggle state is on for as long as it is held. */
class PushButton : public juce::Button
{
public:
    PushButton();

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    bool hitTest (int x, int y) override;
    void paintButton (juce::Graphics&, bool highlighted, bool down) override;

private:
    Artwork upImage { "push_button__normal_png" }, downImage { "push_button__pressed_png" };
};
} // namespace hwk::UIKit
