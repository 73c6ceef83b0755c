/*
 * Shows one list of the document as a table and turns mouse input into calls on the controller and
 * the list's state. The rows themselves are not kept here: changes go out to those objects, and
 * their broadcasts come back to changeListenerCallback(), which refreshes the table. The table
 * asks this class, as its model, for cells, colours and column widths. Only the hovered row and
 * the last clicked row are remembered between events.
 */
#include "lists/tables/ListBase.h"

#include "uikit/MenuOptions.h"
#include "uikit/look/Fonts.h"
#include "uikit/look/Palette.h"

namespace zv
{
namespace
{
constexpr int minimumColumnWidth = 10;
constexpr int dragThresholdPixels = 3;

// The place of a name is the RowColour value that its menu item sets, so "Orange" sets RowColour
// (2). The order must not change on its own.
constexpr const char* colourNames[] {
    "Default", "Red", "Orange", "Yellow", "Green", "Blue", "Indigo", "Violet", "White"
};
} // namespace

ListBase::ListBase (Controller& controllerToUse, ListType list, std::span<const Column> listColumns)
    : controller (controllerToUse), listType (list), columns (listColumns)
{
    auto& header = table.getHeader();
    auto columnId = 0;

    // Ids count up from 1, so columns[id - 1] finds a column again. A column that takes the
    // remaining width has a width of 0 here, which the minimum raises to 10 until the first
    // layout.
    for (const auto& column : columns)
        header.addColumn (column.title, ++columnId, std::max (column.width, minimumColumnWidth), minimumColumnWidth, -1,
                          juce::TableHeaderComponent::visible
                              | (column.centredTitle ? TableHeaderLookAndFeel::centreHeaderText : 0));

    header.setPopupMenuActive (false);
    header.setLookAndFeel (&headerLookAndFeel);

    table.setModel (this);
    table.setLookAndFeel (&bodyLookAndFeel);
    table.setWantsKeyboardFocus (false); // the keys go to the window, which gives them to the controller
    // With true, events from the rows and cells inside the table arrive here too, which hovering,
    // dragging and the row menu rely on.
    table.addMouseListener (this, true);
    addAndMakeVisible (table);
    refreshSkin();

    getState().addListenerAndNotify (this);
    controller.selectionMovedBroadcaster.addChangeListener (this);
    controller.addChangeListener (this);
}

ListBase::~ListBase()
{
    // The broadcasters go first, so that none of them can call into a list that is being taken
    // apart.
    controller.removeChangeListener (this);
    controller.selectionMovedBroadcaster.removeChangeListener (this);
    getState().removeChangeListener (this);

    table.removeMouseListener (this);
    table.onScrolled = nullptr; // emptying the table scrolls it, and whoever followed it may be gone
    table.setModel (nullptr);
}

void ListBase::refreshSkin()
{
    table.setColour (juce::ListBox::backgroundColourId, layout->getSkinColour ("ColourTableBG"));
    table.updateContent();
}

void ListBase::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    table.updateContent();

    // Only a moved selection in the current list scrolls the table. Other changes leave the user's
    // scroll position alone.
    if (source == &controller.selectionMovedBroadcaster && controller.getCurrentListType() == listType)
        table.scrollToEnsureRowIsOnscreen (controller.getSingleSelectedRow (listType));

    repaint();
}

//==============================================================================
void ListBase::resized()
{
    table.setBounds (getLocalBounds());
    // Makes the table ask getColumnAutoSizeWidth() for the width of each column, so the columns
    // follow the window's size.
    table.autoSizeAllColumns();
}

int ListBase::getColumnAutoSizeWidth (int columnId)
{
    if (const auto width = columns[(size_t) columnId - 1].width; width != Column::remainingWidth)
        return (int) scaled ((float) width);

    // The remaining column adds 0 to this sum and needs no exception. If the others add up to 230,
    // scaled to 115, a list 500 wide with a scroll bar of 10 leaves 375. Two such columns would
    // each claim the whole rest.
    auto otherWidths = 0;

    for (const auto& column : columns)
        otherWidths += column.width;

    return (int) ((float) (getWidth() - bodyLookAndFeel.getDefaultScrollbarWidth()) - scaled ((float) otherWidths));
}

// The table owns the component returned and hands it back for reuse, possibly for another row, so
// showRow() must run on each call. For a null result the cell is left to paintCell().
juce::Component* ListBase::refreshComponentForCell (int row, int columnId, bool, juce::Component* existing)
{
    const auto createCell = columns[(size_t) columnId - 1].createCell;

    if (createCell == nullptr)
        return nullptr;

    // The table hands back only what was made for this column.
    auto* cell = existing != nullptr ? static_cast<RowWidget*> (existing) : createCell (controller).release();
    cell->showRow (row);
    return cell;
}

float ListBase::getRowBrightening (bool isEven, bool isHovered) const
{
    return isHovered ? 0.1f : isEven ? 0.05f : 0.0f;
}

void ListBase::paintRowBackground (juce::Graphics& g, int row, int, int height, bool)
{
    g.fillAll (controller.getRowColour (row, listType).brighter (getRowBrightening (row % 2 == 0, row == hoverRow)));

    if (! controller.isRowSelected (row, listType))
        return;

    // Selection is marked in the number column only. With lengths unscaled and a column 40 wide,
    // the dot spans x 32 to 36.
    const auto markWidth = table.getHeader().getColumnWidth (numberColumnId);
    g.setColour (hwk::accentColour.darker());
    g.fillRect (0, 0, markWidth, height);

    const auto diameter = scaled (4.0f);
    g.setColour (layout->getSkinColour ("ColourWhite"));
    g.fillEllipse ((float) markWidth - scaled (8.0f), ((float) height - diameter) * 0.5f, diameter, diameter);
}

void ListBase::paintCell (juce::Graphics& g, int row, int columnId, int width, int height, bool)
{
    // The table may ask for a row past the end of the list.
    if (columnId != numberColumnId || row >= getNumRows())
        return;

    setFontHeight (g, 15.0f);
    g.setColour (layout->getSkinColour (getNumberColourKey (row)));
    g.drawText (juce::String (row + 1), 0, 0, width, height, juce::Justification::centred);
}

void ListBase::setFontHeight (juce::Graphics& g, float heightAtLargestSize) const
{
    g.setFont (hwk::Fonts::readable (hwk::Fonts::regular().withHeight (scaled (heightAtLargestSize))));
}

//==============================================================================
void ListBase::mouseMove (const juce::MouseEvent& event)
{
    setHoverRow (getRowAt (event));
}

void ListBase::setHoverRow (int row)
{
    if (row == hoverRow)
        return;

    // Moving from row 3 to row 5 repaints just those two. Leaving the rows passes -1, and only the
    // old row is repainted.
    for (const auto changed : { std::exchange (hoverRow, row), row })
        if (changed != -1)
            table.repaintRow (changed);
}

void ListBase::mouseDown (const juce::MouseEvent& event)
{
    // A row goes on to the right of its last column, where the table reports no clicks.
    const auto row = getRowAt (event);

    // The listener also hears presses on cells, which the table reports itself. Only a press on
    // the row component counts here, and its x is measured from that component.
    if (row != -1 && event.eventComponent == table.getComponentForRowNumber (row)
        && event.x >= table.getHeader().getTotalWidth())
        cellClicked (row, numberColumnId, event);
}

void ListBase::cellClicked (int row, int, const juce::MouseEvent& event)
{
    if (! event.mods.isLeftButtonDown())
        return;

    // Command is tested before shift, so holding both toggles the row.
    if (event.mods.isCommandDown())
        controller.toggleRowSelection (row, listType);
    else if (event.mods.isShiftDown())
        selectRangeTo (row);
    else
        selectOnly (row);

    // Shift-clicks move this anchor too: after a click on row 2 and shift-clicks on 5 and 7, the
    // second range runs from 5 to 7.
    lastClickedRow = row;
}

void ListBase::selectRangeTo (int row)
{
    // The anchor may lie outside the list, for instance after rows were removed. Then no range is
    // selected, but cellClicked() still makes this row the new anchor.
    if (! juce::isPositiveAndBelow (lastClickedRow, getNumRows()))
        return;

    for (int i = std::min (row, lastClickedRow); i <= std::max (row, lastClickedRow); ++i)
        controller.selectRow (i, listType, false);
}

void ListBase::selectOnly (int row)
{
    controller.selectRow (row, listType, true);

    // Moves the preview along with the selection only if it already has a step, so a click does
    // not start one.
    if (hasRowEditor() && controller.getPreviewStep (listType) != -1)
        controller.setPreviewStep (listType, row);
}

void ListBase::cellDoubleClicked (int row, int, const juce::MouseEvent& event)
{
    if (event.mods.isLeftButtonDown() && hasRowEditor())
        controller.openRowEditor (row, listType);
}

void ListBase::backgroundClicked (const juce::MouseEvent& event)
{
    if (event.mods.isLeftButtonDown() && event.getNumberOfClicks() == 2)
        appendRow();
}

//==============================================================================
void ListBase::mouseUp (const juce::MouseEvent& event)
{
    bodyLookAndFeel.isDraggingRow = false;

    // On release the modifiers still include the button that was let go. The row is -1 when the
    // pointer is not over one, so createRowMenu() must cope with that.
    if (event.mods.isRightButtonDown())
        showMenu (createRowMenu (getRowAt (event)));
}

void ListBase::showMenu (juce::PopupMenu menu)
{
    menu.showMenuAsync (hwk::makePopupMenuOptions (*this));
}

std::function<void()> ListBase::onRow (int row, RowAction action)
{
    return makeRowAction (*this, getState(), row, std::move (action));
}

void ListBase::addColoursMenu (juce::PopupMenu& menu, int row)
{
    juce::PopupMenu colours;

    for (int code = 0; code < (int) std::size (colourNames); ++code)
    {
        const auto paintRows = [this, colour = RowColour (code)] (int menuRow)
        {
            // A multiple selection is coloured as a whole, even if the menu was opened on a row
            // outside it.
            if (controller.isMultipleSelection (listType))
                controller.setColourForSelection (colour, listType);
            else
                controller.setRowColour (menuRow, listType, colour);
        };

        colours.addItem (colourNames[code], onRow (row, paintRows));
    }

    menu.addSubMenu ("Colours", colours);
}

//==============================================================================
void ListBase::mouseDrag (const juce::MouseEvent& event)
{
    if (event.getDistanceFromDragStart() > dragThresholdPixels)
        bodyLookAndFeel.isDraggingRow = true;
}

juce::var ListBase::getDragSourceDescription (const juce::SparseSet<int>& rows)
{
    const auto modifiers = juce::ModifierKeys::getCurrentModifiers();

    // A list that was hidden in mid-press, as by an undo from the keyboard, keeps getting the pointer's moves.
    if (! isShowing() || modifiers.isRightButtonDown() || (getNumRows() == 1 && ! modifiers.isShiftDown()))
        return {};

    return rows.isEmpty() ? 0 : rows[0];
}

bool ListBase::isInterestedInDragSource (const SourceDetails& details)
{
    // The description is a bare row number, which would mean a different row in another list.
    return details.sourceComponent == &table;
}

void ListBase::itemDropped (const SourceDetails& details)
{
    // A row that is dragged up onto the header was meant for the top, not for the end like one dropped below the rows.
    const auto position = details.localPosition;
    // With a header 30 high, a drop at y 10 is looked up at 30, just below the header. The table
    // fills this component, so both measure y from the same top.
    const auto target = table.getRowAt (position.withY (std::max (position.y, table.getViewport()->getY())));
    const auto source = (int) details.description;

    if (juce::ModifierKeys::getCurrentModifiers().isShiftDown())
        getState().duplicateRow (source, target);
    else
        getState().moveRow (source, target);

    // The row count is read after the change: if a copy dropped below the rows turns five rows
    // into six, row 5 is selected.
    controller.selectRow (target != -1 ? target : getNumRows() - 1, listType, true);
}
} // namespace zv
