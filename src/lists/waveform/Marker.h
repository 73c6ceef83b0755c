#pragma once

#include "skin/LayoutHelperWrapper.h"

#include <functional>
#include <optional>

namespace zv
{
/** The draggable start or end marker of the waveform: a line with a flag that points into the range that is played. */
class Marker final : public juce::Component
{
public:
    enum class Side
    {
        start,
        end
    };

    /** The line runs down the middle of it. */
    static constexpr int width = 10;

    explicit Marker (Side markedSide);

    /** Where the line is in the parent. */
    int getLineX() const { return getX() + width / 2; }
    void setLineX (int x) { setTopLeftPosition (x - width / 2, 0); }

    /** A drag stops a marker's width short of this place of the other marker's line. */
    void setLimit (int otherLineX) { limit = otherLineX; }

    bool isDragging() const { return press.has_value(); }

    /** Called at every step of a drag. */
    std::function<void()> onMove;

    /** Called when the marker is let go in a new place, or anywhere with Shift, which asks for the grid. */
    std::function<void (bool snap)> onRelease;

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    bool hitTest (int x, int y) override;
    void paint (juce::Graphics& g) override;

private:
    struct Press
    {
        int lineX, pointerX; // in the parent
    };

    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();
    const Side side;
    int limit = 0;
    std::optional<Press> press;
};
} // namespace zv
