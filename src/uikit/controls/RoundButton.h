#pragma once

#include "uikit/images/Artwork.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace hwk::UIKit
{
/** The base of the buttons that are one picture, in the largest square at their top left. */
class RoundButton : public juce::Button
{
public:
    bool hitTest (int x, int y) override;
    void paintButton (juce::Graphics&, bool highlighted, bool down) override;

protected:
    RoundButton();

    virtual const Artwork& getPicture (bool down) const = 0;
    virtual float getHitRadius (int side) const = 0;

private:
    int getSide() const { return juce::jmin (getWidth(), getHeight()); }
};
} // namespace hwk::UIKit
