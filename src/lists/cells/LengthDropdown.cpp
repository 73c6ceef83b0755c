/*
 * Shows a sample row's step length as text and offers a fixed table of lengths as a menu. Painting
 * and menu building both ask getShownLength, so the text and the tick agree. A chosen item comes
 * back through onRow to setLength, which writes to one row or to the selection.
 */
#include "lists/cells/LengthDropdown.h"

namespace zv
{
namespace
{
constexpr std::pair<int, const char*> lengths[] { { 0, "Free" }, { 1, "1/64" },  { 2, "1/32" }, { 4, "1/16" },
                                                  { 8, "1/8" },  { 12, "3/16" }, { 16, "1/4" }, { 20, "5/16" },
                                                  { 24, "3/8" }, { 32, "1/2" } };
} // namespace

juce::String getLengthName (int sixtyFourths)
{
    for (const auto& [length, name] : lengths)
        if (length == sixtyFourths)
            return name;

    return {};
}

void LengthDropdown::paint (juce::Graphics& g)
{
    const auto length = getShownLength();

    drawUnboundBox (g, (float) getWidth() - 2.0f);
    setTextStyle (g, 15.0f);
    drawTextFrom (g, length ? getLengthName (*length) : mixedText, 10.0f);
    drawChevron (g, 50.0f, isMouseOver());
}

juce::PopupMenu LengthDropdown::createMenu (int)
{
    const auto shown = getShownLength();
    juce::PopupMenu menu;

    // When the selected rows differ, the empty optional equals no entry and no item is ticked.
    for (const auto& entry : lengths)
        menu.addItem (entry.second, true, entry.first == shown,
                      onRow ([this, entry] (int menuRow) { setLength (menuRow, entry.first); }));

    return menu;
}

std::optional<int> LengthDropdown::getShownLength() const
{
    if (getRow() == -1 && ! controller.selectionHasSameLength())
        return {};

    return controller.getSampleListState().getLength (getShownRow());
}

void LengthDropdown::setLength (int menuRow, int sixtyFourths)
{
    // Ctrl is read here, as the item runs. A choice from row 3 changes only row 3 without Ctrl,
    // and the selection with it.
    if (isCtrlHeld() || menuRow == -1)
        controller.setLengthForSelection (sixtyFourths);
    else
        controller.getSampleListState().setLength (menuRow, sixtyFourths);
}
} // namespace zv
