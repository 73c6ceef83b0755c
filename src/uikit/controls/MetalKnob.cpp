/*
 * Describes the metal knob to KnobSlider, with a cap as an extra layer and one body picture for
 * both light and dark, so setLight() changes nothing visible.
 */
#include "uikit/controls/MetalKnob.h"

namespace hwk::UIKit
{
MetalKnob::MetalKnob()
    : KnobSlider ({ .darkBody = "metal_knob__body_png",
                    .lightBody = "metal_knob__body_png",
                    .pointer = "metal_knob__indicator_png",
                    .cap = "metal_knob__cap_png",
                    .size = 370.0f,
                    .hitRadius = 125.0f,
                    .ringRadius = 145.0f,
                    .dotScale = 0.5f },
                  false)
{
}
} // namespace hwk::UIKit
