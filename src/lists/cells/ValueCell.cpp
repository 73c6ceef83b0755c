/*
 * Connects an editable number field to one value of a row. The format converts between number and
 * text, and the binding reads and writes the document. The callbacks ask for the row at each call,
 * so binding the cell to another row needs no new callbacks, only a refresh of the text.
 */
#include "lists/cells/ValueCell.h"

#include "uikit/look/Fonts.h"

namespace zv
{
namespace
{
constexpr int centredFieldWidth = 50;

/** Stored and typed numbers can be anything. */
float toFloat (double value)
{
    // Casting a double outside float's range is undefined, so 1e300 is first limited to the
    // largest float. Clamping would let NaN through, hence its own case.
    constexpr double largest = std::numeric_limits<float>::max();
    return std::isnan (value) ? 0.0f : (float) std::clamp (value, -largest, largest);
}
} // namespace

ValueCell::ValueCell (Controller& controllerToUse, const Format& format, const Binding& binding)
    : RowWidget (controllerToUse, binding.list), centred (format.centred), input (centred, centredFieldWidth, centred)
{
    input.minimum = format.minimum;
    input.maximum = format.maximum;
    input.defaultValue = format.defaultValue;
    input.resetOnAltClick = true;
    input.step = format.wheelStep;
    input.pixelsPerUnit = format.pixelsPerUnit;

    input.getValue = [this, binding] { return toFloat (binding.read (controller, getRow())); };
    input.setValue = [this, binding] (float value) { binding.write (controller, getRow(), (double) value); };
    // The format is captured by value because a caller may pass a temporary, as ADSRCell does.
    input.valueToText = [format] (float value) { return format.toText ((double) value); };
    input.onDragStart = [this] { setDragging (true); };
    input.onDragEnd = [this] { setDragging (false); };

    input.textToValue = [this, format] (const juce::String& text)
    {
        // The shown text is rounded, and confirming it must not round the value.
        const auto value = input.getValue();
        return text == input.valueToText (value) ? value : toFloat (format.fromText (text));
    };

    input.updateText();
    addAndMakeVisible (input);
}

ValueCell::~ValueCell()
{
    // Undo must not stay paused if the cell is deleted in the middle of a drag.
    setDragging (false);
}

void ValueCell::showRow (int newRow)
{
    // Done while the old row is still bound, so that anything written on closing cannot reach the
    // new row.
    if (newRow != getRow())
        input.closeTextEditor();

    RowWidget::showRow (newRow);

    input.normalColour = getTextColour();
    input.hoverColour = getTextColour (true);
    input.disabledColour = layout->getSkinColour ("ColourUILines");
    input.updateText();
}

void ValueCell::resized()
{
    const auto origin = juce::Point (scaled (centred ? 10.0f : 20.0f), scaled (9.0f)).roundToInt();

    // The field keeps its own size, since the transform scales that too.
    const auto magnification = hwk::Fonts::readableScale (input.font, scaled (1.0f));
    // The position is also the fixed point of the scaling, so the field grows from its top left
    // corner without moving.
    input.setTopLeftPosition (origin);
    input.setTransform (
        juce::AffineTransform::scale (magnification, magnification, (float) origin.x, (float) origin.y));
}

void ValueCell::setDragging (bool shouldBeDragging)
{
    // Only a change touches the undo state, so deleting an idle cell does not end a pause set by
    // another.
    if (std::exchange (dragging, shouldBeDragging) != shouldBeDragging)
        controller.getUndo().paused = dragging;
}
} // namespace zv
