#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace hwk::UIKit
{
enum class Orientation
{
    horizontal,
    vertical
};

/** The base of the sliders that paint themselves: no text box, and dragged along one axis. */
class SkinnedSlider : public juce::Slider
{
public:
    /** Optional; called before the slider's own handling of the press and the release. */
    std::function<void (const juce::MouseEvent&)> onMouseDown, onMouseUp;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

protected:
    explicit SkinnedSlider (Orientation dragAxis);

    /** Where the value lies in the range, from 0 to 1, whatever the skew. */
    float getProportion() const;

    /** The arrows of a drag along an axis. */
    static juce::MouseCursor getDragCursor (Orientation);
};
} // namespace hwk::UIKit
