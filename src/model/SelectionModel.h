#pragma once

#include "model/Codes.h"

#include <juce_core/juce_core.h>

#include <set>

namespace zv
{
/** The positions of the selected rows, all in one list. It announces nothing, and takes the document lock itself. */
class SelectionModel
{
public:
    explicit SelectionModel (const juce::CriticalSection& lock) : documentLock (lock) {}

    /** Extends a selection of the same list and replaces one of another. */
    void select (int row, ListType list);
    void deselect (int row, ListType list);

    /** Keeps the list type. */
    void clear();

    ListType getListType() const;
    std::set<int> getSelectedRows() const;

    /** Empty when the selection is of another list. */
    std::set<int> getSelectedRows (ListType list) const;

    bool isSelected (int row, ListType list) const;
    bool hasMultipleSelected (ListType list) const;

    /** -1 unless exactly one row of that list is selected. */
    int getSingleSelectedRow (ListType list) const;

private:
    const juce::CriticalSection& documentLock;
    std::set<int> rows;
    ListType listType = ListType::sample;
};
} // namespace zv
