#pragma once

#include "uikit/controls/KnobSlider.h"

namespace hwk::UIKit
{
/** A turned-metal knob with a fine ring, the same in every skin. */
class MetalKnob : public KnobSlider
{
public:
    MetalKnob();
};
} // namespace hwk::UIKit
