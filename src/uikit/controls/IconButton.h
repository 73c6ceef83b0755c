#pragma once

#include "uikit/controls/RoundButton.h"

namespace hwk::UIKit
{
/** A round button that lights up while it is on. A left click flips it, if it was made toggleable. */
class IconButton : public RoundButton
{
public:
    explicit IconButton (bool isToggleable) : toggleable (isToggleable) {}

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    const Artwork& getPicture (bool down) const override;
    float getHitRadius (int side) const override { return (float) side / 2.75f; }

    Artwork offImage { "big_push_button__normal_png" }, offDownImage { "big_push_button__pressed_png" };
    Artwork onImage { "big_push_button__enabled__normal_png" }, onDownImage { "big_push_button__enabled__pressed_png" };
    bool toggleable;
};
} // namespace hwk::UIKit
