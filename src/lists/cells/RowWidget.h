#pragma once

#include "model/Controller.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zv
{
/** A widget that shows and edits something of one row, in a table cell or in a row editor. Message thread.

    It does not listen to the model: its owner calls showRow whenever the row, the list or the skin may have changed.
*/
class RowWidget : public juce::Component
{
public:
    /** Binds the widget to a row and reads what it shows. With -1 it works on the selected rows of its list. */
    virtual void showRow (int newRow);

    int getRow() const { return row; }

protected:
    RowWidget (Controller& controllerToUse, ListType list) : controller (controllerToUse), listType (list) {}

    ListStateBase& getState() const { return controller.getListState (listType); }

    /** The row whose values are shown: the bound one, or else the first selected one; -1 when there is neither. */
    int getShownRow() const;

    /** A length at the largest window size, in pixels of the current one. */
    float scaled (float length) const { return length * (float) controller.getUIScale(); }

    /** The skin's text colour, or its hover form. */
    juce::Colour getTextColour (bool hovered = false) const;

    Controller& controller;
    const ListType listType;
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();

private:
    int row = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RowWidget)
};
} // namespace zv
