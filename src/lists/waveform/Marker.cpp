/*
 * Lets the user drag one edge of a range along its parent. A left press records where the line and
 * the pointer were, dragging moves the line and reports each step, and the release reports once if
 * the line has moved or Shift is held.
 */
#include "lists/waveform/Marker.h"

namespace zv
{
Marker::Marker (Side markedSide) : side (markedSide)
{
    setMouseCursor (juce::MouseCursor::DraggingHandCursor);
    setBufferedToImage (true);
}

void Marker::mouseDown (const juce::MouseEvent& event)
{
    if (event.mods.isLeftButtonDown())
        press = Press { getLineX(), getX() + event.x };
}

void Marker::mouseDrag (const juce::MouseEvent& event)
{
    if (! press)
        return;

    // Both pointer positions are in the parent's coordinates, as the marker itself moves. With the
    // line at 100 and the press at 120, a pointer at 150 gives 130.
    const auto x = press->lineX + getX() + event.x - press->pointerX;

    // The limit is applied last, so it wins over the parent's edge if both cannot be met.
    setLineX (side == Side::start ? std::min (std::max (x, 0), limit - width)
                                  : std::max (std::min (x, getParentWidth()), limit + width));
    juce::NullCheckedInvocation::invoke (onMove);
}

void Marker::mouseUp (const juce::MouseEvent& event)
{
    const auto released = std::exchange (press, std::nullopt);
    const auto snap = event.mods.isShiftDown();

    // One pixel can stand for many frames, so a mere click must not round the marker to it.
    if (released && (snap || released->lineX != getLineX()))
        juce::NullCheckedInvocation::invoke (onRelease, snap);
}

bool Marker::hitTest (int x, int)
{
    // Just the half with the flag, including the line, takes the mouse.
    return side == Side::start ? x >= width / 2 : x <= width / 2;
}

void Marker::paint (juce::Graphics& g)
{
    constexpr auto middle = width / 2.0f;

    juce::Path flag;
    flag.addTriangle (middle, 0.0f, side == Side::start ? (float) width : 0.0f, 0.0f, middle, middle);

    g.setColour (layout->getSkinColour ("ColourSampleMarker"));
    g.drawLine (middle, 0.0f, middle, (float) getHeight());
    g.fillPath (flag);
}
} // namespace zv
