#pragma once

#include "lists/cells/FollowRuleDropdown.h"

namespace zv
{
/** One column of a list's table. Its id is its place among the list's columns, counted from 1. */
struct Column
{
    /** As a width: whatever the other columns and the scroll bar leave. */
    static constexpr int remainingWidth = 0;

    const char* title;
    int width;                                                        // at the largest window size
    std::unique_ptr<RowWidget> (*createCell) (Controller&) = nullptr; // null where the list paints the cell
    bool centredTitle = true;
};

/** A Column::createCell for a cell that is made with the controller and these arguments. */
template <typename Cell, auto... arguments>
std::unique_ptr<RowWidget> cellOf (Controller& controller)
{
    return std::make_unique<Cell> (controller, arguments...);
}

/** The first column of every list. */
constexpr Column numberColumn { "#", 40 };

/** The last column of every list. */
template <ListType list>
constexpr Column followRuleColumn { "Follow rule", 190, cellOf<FollowRuleDropdown, list>, false };
} // namespace zv
