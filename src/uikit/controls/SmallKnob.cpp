/*
 * Holds only data: it names the pictures and dimensions of this knob and hands them to KnobSlider
 * with the light flag.
 */
#include "uikit/controls/SmallKnob.h"

namespace hwk::UIKit
{
SmallKnob::SmallKnob (bool light)
    : KnobSlider ({ .darkBody = "small_knob__dark_png",
                    .lightBody = "small_knob__light_png",
                    .pointer = "small_knob__indicator_png",
                    .size = 361.0f,
                    .hitRadius = 125.0f,
                    .ringRadius = 112.5f },
                  light)
{
}
} // namespace hwk::UIKit
