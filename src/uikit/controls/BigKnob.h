#pragma once

#include "uikit/controls/KnobSlider.h"

namespace hwk::UIKit
{
/** The knob of a main control. Its face and ring fill about half of its bounds. */
class BigKnob : public KnobSlider
{
public:
    explicit BigKnob (bool light = false);
};
} // namespace hwk::UIKit
