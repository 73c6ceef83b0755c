#pragma once

#include "uikit/controls/KnobSlider.h"

namespace hwk::UIKit
{
/** The everyday knob. Its face and ring fill about two thirds of its bounds. */
class SmallKnob : public KnobSlider
{
public:
    explicit SmallKnob (bool light = false);
};
} // namespace hwk::UIKit
