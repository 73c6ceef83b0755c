/*
 * Defines the columns of the four parameter lists and the row menu that they share. Each
 * constructor passes its columns and list type to the base, which keeps just a span of the
 * columns, so these arrays must live as long as the program. The menu's actions pass the list type
 * on to the controller, which is how one menu serves all four lists.
 */
#include "lists/tables/ParameterLists.h"

#include "lists/cells/EnvTypeCell.h"
#include "lists/cells/FilterTypeCell.h"
#include "lists/cells/ValueCells.h"

namespace zv
{
namespace
{
constexpr Column amplitudeColumns[] {
    numberColumn,
    { "Gain", 70, cellOf<GainCell, GainTarget::amplitude> },
    { "Pan", 70, cellOf<PanCell> },
    { "Env.", 60, cellOf<EnvTypeCell> },
    followRuleColumn<ListType::amplitude>,
};

constexpr Column filterColumns[] {
    numberColumn,
    { "Cutoff", 70, cellOf<CutoffCell> },
    { "Type", 70, cellOf<FilterTypeCell> },
    { "Env.", 60, cellOf<ADSRCell, ListType::filter> },
    followRuleColumn<ListType::filter>,
};

constexpr Column pitchColumns[] {
    numberColumn,
    { "Pitch", 70, cellOf<PitchCell> },
    { "Env.", 60, cellOf<ADSRCell, ListType::pitch> },
    followRuleColumn<ListType::pitch>,
};

constexpr Column effectColumns[] {
    numberColumn,
    { "Delay", 70, cellOf<DelayCell> },
    { "Reverb", 70, cellOf<ReverbCell> },
    { "Plate", 70, cellOf<PlateCell> },
    followRuleColumn<ListType::effect>,
};
} // namespace

AmplitudeList::AmplitudeList (Controller& c) : ParameterList (c, ListType::amplitude, amplitudeColumns) {}
FilterList::FilterList (Controller& c) : ParameterList (c, ListType::filter, filterColumns) {}
PitchList::PitchList (Controller& c) : ParameterList (c, ListType::pitch, pitchColumns) {}
EffectList::EffectList (Controller& c) : ParameterList (c, ListType::effect, effectColumns) {}

const char* AmplitudeList::getNumberColourKey (int row) const
{
    return controller.isRowSelected (row, ListType::amplitude) ? "ColourBlack" : ListBase::getNumberColourKey (row);
}

juce::PopupMenu ParameterList::createRowMenu (int row)
{
    // Adding or removing can shift the rows, so the start of a Shift-click's range is dropped as
    // soon as the menu is built.
    lastClickedRow = -1;

    juce::PopupMenu menu;
    menu.addItem ("Add row", onRow (row, [this] (int menuRow) { controller.addRow (menuRow, getListType()); }));

    // The last remaining row cannot be removed: the item is then shown disabled. Beside the rows,
    // where row is -1, it is left out.
    if (row != -1)
        menu.addItem ("Remove row", getState().rowCount() >= 2, false,
                      onRow (row, [this] (int menuRow) { controller.deleteRow (menuRow, getListType()); }));

    addColoursMenu (menu, row);
    return menu;
}
} // namespace zv
