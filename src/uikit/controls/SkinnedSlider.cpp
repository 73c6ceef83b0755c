/*
 * Sets up a rotary slider whose drag style and cursor follow the same axis, and gives subclasses
 * the value as a linear share of the range.
 */
#include "uikit/controls/SkinnedSlider.h"

namespace hwk::UIKit
{
SkinnedSlider::SkinnedSlider (Orientation dragAxis)
    : Slider (dragAxis == Orientation::vertical ? RotaryVerticalDrag : RotaryHorizontalDrag, NoTextBox)
{
    setMouseCursor (getDragCursor (dragAxis));
}

void SkinnedSlider::mouseDown (const juce::MouseEvent& event)
{
    juce::NullCheckedInvocation::invoke (onMouseDown, event);
    Slider::mouseDown (event);
}

void SkinnedSlider::mouseUp (const juce::MouseEvent& event)
{
    juce::NullCheckedInvocation::invoke (onMouseUp, event);
    Slider::mouseUp (event);
}

float SkinnedSlider::getProportion() const
{
    const auto proportion = (getValue() - getMinimum()) / (getMaximum() - getMinimum());
    // An empty range divides 0 by 0, which is not finite and counts as 0. In a range of 2 to 10,
    // the value 4 gives 0.25.
    return std::isfinite (proportion) ? (float) proportion : 0.0f;
}

juce::MouseCursor SkinnedSlider::getDragCursor (Orientation axis)
{
    return axis == Orientation::vertical ? juce::MouseCursor::UpDownResizeCursor
                                         : juce::MouseCursor::LeftRightResizeCursor;
}
} // namespace hwk::UIKit
