#pragma once

#include "lists/tables/ParameterLists.h"
#include "lists/tables/SampleList.h"
#include "support/Components.h"
#include "support/Input.h"
#include "support/Menus.h"
#include "support/Messages.h"
#include "support/Scratch.h"
#include "support/TestDocument.h"

#include <gtest/gtest.h>

namespace zv::test
{
using Rows = std::set<int>;

/** Chooses from the open menu with Ctrl held. */
inline void chooseWithCtrl (const Texts& subMenuPath, const std::string& text)
{
    const juce::ScopedValueSetter held (juce::ModifierKeys::currentModifiers, juce::ModifierKeys (mods::ctrl));
    chooseFromSubMenu (subMenuPath, text);
}

/** One list of a document in a window of its own, with room for ten rows. Its cells are drawn at the UI scale. */
template <typename List>
struct ShownList
{
    explicit ShownList (int numRows, float uiScale = 1.0f)
    {
        document.uiScale = uiScale;
        layout->loadSkin ("Default");
        document.fillList (type, numRows);
        list.refreshSkin();
        table.setHeaderHeight (35);
        table.setRowHeight (30);
        list.setSize (850, 335);
        window.emplace (list);
    }

    /** The middle of a cell, by the column's title. */
    Spot at (int row, const juce::String& title = "#")
    {
        return { table, table.getCellPosition (columnId (title), row, true).getCentre() };
    }

    Spot belowRows() { return { table, 20, table.getHeight() - 5 }; }

    juce::Component& cell (int row, const juce::String& title)
    {
        return *table.getCellComponent (columnId (title), row);
    }

    int columnId (const juce::String& title) const
    {
        for (int id = 1; id <= table.getHeader().getNumColumns (true); ++id)
            if (table.getHeader().getColumnName (id) == title)
                return id;

        throw std::out_of_range ("no column " + title.toStdString());
    }

    Rows selected() const { return controller.getSelection().getSelectedRows (type); }

    void select (const Rows& rows)
    {
        for (const auto row : rows)
            click (at (row), row == *rows.begin() ? 0 : mods::ctrl);
    }

    /** The framework starts no new drag until a timer has cleared the last one away. */
    void dragRow (const Spot& from, const Spot& to, int modifiers = 0)
    {
        dragTo (from, to, modifiers);
        EXPECT_TRUE (waitUntil ([this] { return ! list.isDragAndDropActive(); }));
    }

    /** One value of each row, top to bottom. */
    template <typename Getter>
    auto each (Getter get) const
    {
        std::vector<std::invoke_result_t<Getter, const ListStateBase&, int>> values;

        for (int row = 0; row < state.rowCount(); ++row)
            values.push_back (std::invoke (get, state, row));

        return values;
    }

    /** The first rows of a list have the ids 50, 101, 152, 203, 254. */
    std::vector<int> ids() const { return each (&ListStateBase::getRowId); }

    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();
    TestDocument document;
    Controller& controller = document.controller;
    List list { controller };
    const ListType type = list.getListType();
    ListStateBase& state = controller.getListState (type);
    ZVTableListBox& table = list.getTable();
    std::optional<Window> window;
};
} // namespace zv::test
