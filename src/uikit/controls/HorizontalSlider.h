/*
 * Declares a slider that paints itself from three track pictures and a thumb.
 */
#pragma once

#include "uikit/controls/SkinnedSlider.h"
#include "uikit/images/Artwork.h"

namespace hwk::UIKit
{
/** A fader. It scales with its height. */
class HorizontalSlider : public SkinnedSlider
{
public:
    HorizontalSlider() : SkinnedSlider (Orientation::horizontal) {}

    void paint (juce::Graphics&) override;

private:
    // The picture named "bottom" is drawn at the left end and the one named "top" at the right.
    Artwork trackStart { "slider__track__hori__bottom_png" }, trackMiddle { "slider__track__hori__mid_png" };
    Artwork trackEnd { "slider__track__hori__top_png" }, thumb { "slider__knob__hori_png" };
};
} // namespace hwk::UIKit
