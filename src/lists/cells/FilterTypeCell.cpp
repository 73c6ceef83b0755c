/*
 * Shows a filter row's type by its short label and offers the types by their longer names, both
 * from one table.
 */
#include "lists/cells/FilterTypeCell.h"

namespace zv
{
namespace
{
struct TypeNames
{
    FilterType type;
    const char* label;
    const char* menuText;
};

// The order here is the order in the menu. A type without an entry would leave the cell blank.
constexpr TypeNames filterTypes[] { { FilterType::off, "None", "None" },
                                    { FilterType::lowPass, "LP", "Low Pass" },
                                    { FilterType::bandPass, "BP", "Band Pass" },
                                    { FilterType::highPass, "HP", "High Pass" } };
} // namespace

void FilterTypeCell::paint (juce::Graphics& g)
{
    const auto current = controller.getFilterListState().getFilterType (getRow());
    setTextStyle (g, 15.0f, isMouseOver());

    for (const auto& names : filterTypes)
        if (names.type == current)
            g.drawText (names.label, getLocalBounds(), juce::Justification::centred);
}

juce::PopupMenu FilterTypeCell::createMenu (int)
{
    auto& filters = controller.getFilterListState();
    const auto current = filters.getFilterType (getRow());
    juce::PopupMenu menu;

    // The current type is ticked and cannot be chosen again. Each item captures its own copy of
    // the entry, along with a reference to the list state.
    for (const auto& names : filterTypes)
        menu.addItem (names.menuText, names.type != current, names.type == current,
                      onRow ([&filters, names] (int menuRow) { filters.setFilterType (menuRow, names.type); }));

    return menu;
}
} // namespace zv
