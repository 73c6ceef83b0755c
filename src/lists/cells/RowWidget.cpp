/*
 * Stores the row a widget is bound to, repaints at each binding, and supplies the row and skin
 * colour that subclasses show.
 */
#include "lists/cells/RowWidget.h"

namespace zv
{
void RowWidget::showRow (int newRow)
{
    row = newRow;
    repaint();
}

int RowWidget::getShownRow() const
{
    if (row != -1)
        return row;

    const auto selected = controller.getSelection().getSelectedRows (listType);
    return selected.empty() ? -1 : *selected.begin();
}

juce::Colour RowWidget::getTextColour (bool hovered) const
{
    return layout->getSkinColour (hovered ? "ColourWhiteHover" : "ColourWhite");
}
} // namespace zv
