/*
 * Shows the modulation routes as a table with one column, whose cells are ModMatrixRow components.
 * A change in the routes arrives at changeListenerCallback(), and refreshRows() makes the table
 * ask the model again for its row count and cells. Hovering is tracked for the list as a whole and
 * painted by the model as a row background.
 */
#include "modulation/ModMatrixEdit.h"

#include "modulation/ModMatrixRow.h"
#include "uikit/WhileAlive.h"

namespace zv
{
namespace
{
constexpr int routeColumn = 1;
}

ModMatrixEdit::ModMatrixEdit (Controller& editController)
    : controller (editController), routes (editController.getModulationState())
{
    list.setHeaderHeight (0);
    list.getHeader().addColumn ({}, routeColumn, 500, 0, -1, juce::TableHeaderComponent::visible);
    list.getViewport()->setScrollBarsShown (true, false);
    list.setWantsKeyboardFocus (false); // the arrow keys belong to the step lists
    // Includes nested children, since the rows would otherwise keep the mouse moves to themselves.
    // Events then arrive relative to this component, and mouseMove() converts them to the list's
    // coordinates.
    list.addMouseListener (this, true);
    addAndMakeVisible (list);

    routes.addListenerAndNotify (this);
}

ModMatrixEdit::~ModMatrixEdit()
{
    routes.removeChangeListener (this);
    list.removeMouseListener (this);
}

void ModMatrixEdit::addRoute()
{
    routes.addRow();
    // The table has to know the new row before it can scroll to it.
    refreshRows();
    list.scrollToEnsureRowIsOnscreen (routes.rowCount() - 1);
}

void ModMatrixEdit::changeListenerCallback (juce::ChangeBroadcaster*)
{
    refreshRows();
}

void ModMatrixEdit::refreshRows()
{
    list.updateContent();
    repaint();
}

void ModMatrixEdit::resized()
{
    list.setColour (juce::ListBox::backgroundColourId, layout->getSkinColour ("ColourMatrixBackground"));
    list.setBounds (getLocalBounds().reduced (1));
    list.getHeader().setColumnWidth (routeColumn, list.getWidth());
    list.setRowHeight ((int) (28 * controller.getUIScale()));
    refreshRows();
}

void ModMatrixEdit::paint (juce::Graphics& g)
{
    g.setColour (layout->getSkinColour ("ColourUILines"));
    g.drawRect (getLocalBounds());
}

void ModMatrixEdit::paintOverChildren (juce::Graphics& g)
{
    // The hint is drawn over the children because the list would cover it in paint().
    if (routes.rowCount() > 0)
        return;

    g.setColour (layout->getSkinColour ("ColourAddMod"));
    g.drawText ("Double click to add modulation", getLocalBounds(), juce::Justification::centred, true);
}

void ModMatrixEdit::mouseMove (const juce::MouseEvent& event)
{
    const auto position = event.getEventRelativeTo (&list).getPosition();
    setHoveredRow (list.getRowContainingPosition (position.x, position.y));
}

void ModMatrixEdit::mouseExit (const juce::MouseEvent&)
{
    setHoveredRow (-1);
}

void ModMatrixEdit::setHoveredRow (int row)
{
    // Repaints only when the pointer enters another row; -1 stands for none.
    if (std::exchange (hoveredRow, row) != row)
        repaint();
}

void ModMatrixEdit::showAddMenu()
{
    juce::PopupMenu menu;
    menu.addItem ("Add modulation", hwk::whileAlive (*this, [this] { addRoute(); }));
    menu.showMenuAsync (RouteMenus::makeOptions (*this));
}

void ModMatrixEdit::ModMatrixModel::paintRowBackground (juce::Graphics& g, int row, int, int, bool)
{
    // Even rows get 0.05 and the hovered row 0.1 more, so a hovered even row is brightened by
    // 0.15.
    const auto stripe = row % 2 == 0 ? 0.05f : 0.0f;
    const auto hover = row == owner.hoveredRow ? 0.1f : 0.0f;

    g.fillAll (owner.layout->getSkinColour ("ColourLFOBackground").brighter (stripe + hover));
}

juce::Component* ModMatrixEdit::ModMatrixModel::refreshComponentForCell (int row, int, bool, juce::Component* existing)
{
    // The table owns what is returned and passes it back as existing, perhaps for another row. The
    // cast holds because this method creates nothing but ModMatrixRow.
    auto* routeRow = existing != nullptr ? static_cast<ModMatrixRow*> (existing) : new ModMatrixRow (owner.controller);
    routeRow->update (row);
    return routeRow;
}

void ModMatrixEdit::ModMatrixModel::backgroundClicked (const juce::MouseEvent& event)
{
    if (event.getNumberOfClicks() == 2)
        owner.addRoute();
    else if (event.mods.isRightButtonDown())
        owner.showAddMenu();
}
} // namespace zv
