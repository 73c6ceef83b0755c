/*
 * Keeps one sorted set of row numbers together with the list they belong to, so rows of two lists
 * are never selected at once. A query that names another list gets the empty answer. The sets are
 * handed out as copies, which stay valid after the lock is released.
 */
#include "model/SelectionModel.h"

namespace zv
{
void SelectionModel::select (int row, ListType list)
{
    const juce::ScopedLock lock (documentLock);

    // Rows 2 and 3 of one list, then row 5 of another, leave just 5. Otherwise 2 and 3 would pass
    // for rows of the new list.
    if (list != listType)
        rows.clear();

    listType = list;
    rows.insert (row);
}

void SelectionModel::deselect (int row, ListType list)
{
    const juce::ScopedLock lock (documentLock);

    if (list == listType)
        rows.erase (row);
}

void SelectionModel::clear()
{
    const juce::ScopedLock lock (documentLock);
    rows.clear();
}

ListType SelectionModel::getListType() const
{
    const juce::ScopedLock lock (documentLock);
    return listType;
}

std::set<int> SelectionModel::getSelectedRows() const
{
    const juce::ScopedLock lock (documentLock);
    return rows;
}

std::set<int> SelectionModel::getSelectedRows (ListType list) const
{
    const juce::ScopedLock lock (documentLock);
    return list == listType ? rows : std::set<int>();
}

bool SelectionModel::isSelected (int row, ListType list) const
{
    const juce::ScopedLock lock (documentLock);
    return list == listType && rows.contains (row);
}

bool SelectionModel::hasMultipleSelected (ListType list) const
{
    const juce::ScopedLock lock (documentLock);
    return list == listType && rows.size() >= 2;
}

int SelectionModel::getSingleSelectedRow (ListType list) const
{
    const juce::ScopedLock lock (documentLock);
    return list == listType && rows.size() == 1 ? *rows.begin() : -1;
}
} // namespace zv
