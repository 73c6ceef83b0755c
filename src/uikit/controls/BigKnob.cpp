/*
 * Describes the large knob to KnobSlider: on a picture 800 wide, the mouse counts within 165 of
 * the centre and dots sit at 180.
 */
#include "uikit/controls/BigKnob.h"

namespace hwk::UIKit
{
BigKnob::BigKnob (bool light)
    : KnobSlider ({ .darkBody = "large_knob__dark_png",
                    .lightBody = "large_knob__light_png",
                    .pointer = "large_knob__indicator_png",
                    .size = 800.0f,
                    .hitRadius = 165.0f,
                    .ringRadius = 180.0f,
                    .keepsCursorWhenDisabled = true },
                  light)
{
}
} // namespace hwk::UIKit
