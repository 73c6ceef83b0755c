/*
 * Draws the vertical scroll bar and chooses the mouse cursor from the type of the component. The
 * checks run in order: number inputs and follow rule cells keep their cursors even during a row
 * drag, and elsewhere Shift selects the copying cursor while the list has set its drag flag.
 */
#include "lists/tables/TableBodyLookAndFeel.h"

#include "lists/cells/FollowRuleDropdown.h"
#include "uikit/controls/ScrubbableInput.h"

namespace zv
{
void TableBodyLookAndFeel::drawScrollbar (juce::Graphics& g, juce::ScrollBar& bar, int x, int, int width, int,
                                          bool isVertical, int thumbStart, int thumbSize, bool isMouseOver,
                                          bool isMouseDown)
{
    if (! isVertical)
        return;

    const auto colour = bar.findColour (juce::ScrollBar::thumbColourId);

    g.setColour (isMouseOver || isMouseDown ? colour.brighter (0.25f) : colour);
    // One pixel is trimmed from each side, so the default width of 5 leaves a thumb 3 pixels wide.
    g.fillRoundedRectangle (juce::Rectangle (x, thumbStart, width, thumbSize).reduced (1).toFloat(), 1.0f);
}

juce::MouseCursor TableBodyLookAndFeel::getMouseCursorFor (juce::Component& component)
{
    if (dynamic_cast<hwk::ScrubbableInput*> (&component) != nullptr)
        return juce::MouseCursor::UpDownResizeCursor;

    if (dynamic_cast<FollowRuleDropdown*> (&component) != nullptr)
        return juce::MouseCursor::PointingHandCursor;

    if (isDraggingRow && juce::ModifierKeys::getCurrentModifiers().isShiftDown())
        return juce::MouseCursor::CopyingCursor;

    return juce::MouseCursor::NormalCursor;
}
} // namespace zv
