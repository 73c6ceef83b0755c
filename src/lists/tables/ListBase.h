#pragma once

#include "lists/cells/RowAction.h"
#include "lists/tables/Column.h"
#include "lists/tables/TableBodyLookAndFeel.h"
#include "lists/tables/TableHeaderLookAndFeel.h"
#include "lists/tables/ZVTableListBox.h"

#include <span>

namespace zv
{
/** A step list as a table: row colours, selecting, the row menu, and dragging rows to move or copy them.

    It keeps no copy of the rows. Its owner sets the table's header height and row height. Message thread.
*/
class ListBase : public juce::Component,
                 public juce::DragAndDropContainer,
                 public juce::DragAndDropTarget,
                 protected juce::TableListBoxModel,
                 protected juce::ChangeListener
{
public:
    ~ListBase() override;

    ListType getListType() const { return listType; }
    ZVTableListBox& getTable() { return table; }

    /** Takes the colours of the current skin. */
    void refreshSkin();

    void resized() override;
    void mouseEnter (const juce::MouseEvent& event) override { mouseMove (event); }
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override { setHoverRow (-1); }
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    bool isInterestedInDragSource (const SourceDetails&) override;
    void itemDropped (const SourceDetails&) override;

protected:
    /** The columns must outlive the list. */
    ListBase (Controller& controllerToUse, ListType list, std::span<const Column> listColumns);

    /** For a right click on a row, or with -1 beside the rows. An empty menu is not shown. */
    virtual juce::PopupMenu createRowMenu (int row) = 0;

    /** The empty area below the rows was double-clicked. */
    virtual void appendRow() = 0;

    /** How much a row's colour is brightened, as for juce::Colour::brighter. */
    virtual float getRowBrightening (bool isEven, bool isHovered) const;

    /** The name of the skin colour of a row's number. */
    virtual const char* getNumberColourKey (int /*row*/) const { return "ColourWhite"; }

    void paintCell (juce::Graphics&, int row, int columnId, int width, int height, bool) override;
    void cellClicked (int row, int columnId, const juce::MouseEvent&) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    ListStateBase& getState() const { return controller.getListState (listType); }
    float scaled (float length) const { return length * (float) controller.getUIScale(); }
    void setFontHeight (juce::Graphics&, float heightAtLargestSize) const;

    /** A menu item's action on a row; see makeRowAction. */
    std::function<void()> onRow (int row, RowAction action);
    void addColoursMenu (juce::PopupMenu&, int row);
    void showMenu (juce::PopupMenu);

    Controller& controller;
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();
    int lastClickedRow = -1; // where a Shift-click's range starts

private:
    static constexpr int numberColumnId = 1;

    int getNumRows() override { return getState().rowCount(); }
    void paintRowBackground (juce::Graphics&, int row, int width, int height, bool) override;
    juce::Component* refreshComponentForCell (int row, int columnId, bool, juce::Component* existing) override;
    void cellDoubleClicked (int row, int columnId, const juce::MouseEvent&) override;
    void backgroundClicked (const juce::MouseEvent&) override;
    int getColumnAutoSizeWidth (int columnId) override;
    juce::var getDragSourceDescription (const juce::SparseSet<int>& rows) override;
    bool mayDragToExternalWindows() const override { return false; }

    bool hasRowEditor() const { return listType != ListType::effect; }
    int getRowAt (const juce::MouseEvent& event)
    {
        return table.getRowAt (event.getEventRelativeTo (&table).getPosition());
    }
    void setHoverRow (int row);
    void selectRangeTo (int row);
    void selectOnly (int row);

    const ListType listType;
    const std::span<const Column> columns;
    int hoverRow = -1;

    TableHeaderLookAndFeel headerLookAndFeel { controller, listType };
    TableBodyLookAndFeel bodyLookAndFeel;
    ZVTableListBox table;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ListBase)
};
} // namespace zv
