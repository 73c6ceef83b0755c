#pragma once

#include "uikit/look/HWKLaF.h"

namespace zv
{
/** A list's thin scroll bar, and the mouse cursors over its rows. Message thread. */
class TableBodyLookAndFeel final : public hwk::HWKLaF
{
public:
    /** Set by the list during a drag, so that Shift shows that the drop will copy. */
    bool isDraggingRow = false;

    void drawScrollbar (juce::Graphics&, juce::ScrollBar&, int x, int y, int width, int height, bool isVertical,
                        int thumbStart, int thumbSize, bool isMouseOver, bool isMouseDown) override;
    int getDefaultScrollbarWidth() override { return 5; }
    juce::MouseCursor getMouseCursorFor (juce::Component&) override;
};
} // namespace zv
