#include "lists/cells/RowAction.h"

namespace zv
{
std::function<void()> makeRowAction (juce::Component& widget, const ListStateBase& state, int row, RowAction action)
{
    return [alive = juce::Component::SafePointer (&widget), &state, row, rowId = state.getRowId (row),
            perform = std::move (action)]
    {
        if (alive == nullptr)
            return;

        // The position is tried first because a stored list may give one id to several rows.
        if (row == -1 || (row < state.rowCount() && state.getRowId (row) == rowId))
            perform (row);
        else if (const auto movedTo = state.getIndexForRowId (rowId); movedTo != -1)
            perform (movedTo);
    };
}
} // namespace zv
