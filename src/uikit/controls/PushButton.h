#pragma once

#include "uikit/controls/RoundButton.h"

namespace hwk::UIKit
{
/** A round button whose toggle state is on for as long as it is held. */
class PushButton : public RoundButton
{
public:
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    const Artwork& getPicture (bool down) const override;
    float getHitRadius (int side) const override { return (float) (side / 3); }

    Artwork upImage { "push_button__normal_png" }, downImage { "push_button__pressed_png" };
};
} // namespace hwk::UIKit
