#pragma once

#include "lists/cells/RowWidget.h"
#include "uikit/controls/ScrubbableInput.h"

namespace zv
{
/** One number of a row, in a field that is dragged, scrolled or typed into. A drag is one undo step.

    The cells that the lists and row editors use are in ValueCells.h. Message thread.
*/
class ValueCell : public RowWidget
{
public:
    /** The range, gestures and texts of a kind of number. */
    struct Format
    {
        float minimum, maximum, defaultValue;
        float wheelStep = 1.0f;
        float pixelsPerUnit = 25.0f;
        bool centred = false; // in a field of fixed width; otherwise the field is as wide as its text
        juce::String (*toText) (double value);
        double (*fromText) (const juce::String& text);
    };

    /** Where the number lies in the document. */
    struct Binding
    {
        ListType list;
        double (*read) (Controller&, int row);
        void (*write) (Controller&, int row, double value);
    };

    ~ValueCell() override;

    hwk::ScrubbableInput& getInput() { return input; }

    void showRow (int newRow) override;
    void resized() override;

protected:
    ValueCell (Controller& controllerToUse, const Format& format, const Binding& binding);

private:
    void setDragging (bool shouldBeDragging);

    const bool centred;
    hwk::ScrubbableInput input;
    bool dragging = false;
};
} // namespace zv
