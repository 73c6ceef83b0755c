#pragma once

#include "model/ListStateBase.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace zv
{
using RowAction = std::function<void (int row)>;

/** The action of a menu item that edits one row of a list; -1 stands for no row and is passed on as it is.

    Rows move and table cells are reused or deleted while a menu is open. The action is therefore given the position
    that its row has by then, and is dropped if the row or the widget is gone. Message thread.
*/
std::function<void()> makeRowAction (juce::Component& widget, const ListStateBase& state, int row, RowAction action);
} // namespace zv
