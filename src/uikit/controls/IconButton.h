#pragma once

#include "uikit/images/Artwork.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace hwk::UIKit
{
/** A round button that lights up while it is on. A left click flips it, if it was made toggleable. */
class IconButton : public juce::Button
{
public:
    explicit IconButton (bool isToggleable);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    bool hitTest (int x, int y) override;
    void paintButton (juce::Graphics&, bool highlighted, bool down) override;

private:
    Artwork offImage { "big_push_button__normal_png" }, offDownImage { "big_push_button__pressed_png" };
    Artwork onImage { "big_push_button__enabled__normal_png" }, onDownImage { "big_push_button__enabled__pressed_png" };
    bool toggleable;
};
} // namespace hwk::UIKit
