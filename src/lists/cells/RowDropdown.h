#pragma once

#include "lists/cells/RowAction.h"
#include "lists/cells/RowWidget.h"

namespace zv
{
/** A row widget that shows a choice as text and opens a menu at a left click. Message thread. */
class RowDropdown : public RowWidget, public juce::SettableTooltipClient
{
public:
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

protected:
    RowDropdown (Controller& controllerToUse, ListType list);

    /** Shown in place of a value on which the selected rows differ. */
    static constexpr auto mixedText = "Mult.";

    /** Ctrl widens a choice to the selected rows, or to the whole list. It counts when the item is chosen. */
    static bool isCtrlHeld() { return juce::ModifierKeys::getCurrentModifiers().isCommandDown(); }

    /** The menu for a click at x. An empty one is not shown. */
    virtual juce::PopupMenu createMenu (int x) = 0;

    /** A menu item's action on the row that is bound now; see makeRowAction. */
    std::function<void()> onRow (RowAction action);

    /** Sets the embedded typeface at a height given for the largest window size, and the text colour. */
    void setTextStyle (juce::Graphics&, float fontHeight, bool hovered = false) const;

    /** Draws left-aligned text from an x given for the largest window size. */
    void drawTextFrom (juce::Graphics&, const juce::String& text, float x) const;

    /** Draws the downward chevron from an x given for the largest window size. */
    void drawChevron (juce::Graphics&, float x, bool hovered) const;

    /** Fills the dark box that marks a widget without a row; nothing while it has one. */
    void drawUnboundBox (juce::Graphics&, float width) const;

private:
    bool pressed = false;
};
} // namespace zv
