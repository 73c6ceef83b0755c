/*
 * Turns scrubbing, wheel movement and typing into calls of the owner's setValue, and reads the
 * value back through getValue for display. Two states steer it: a running timer marks a scrub, and
 * editing marks that the text editor stands in for the painted text. A scrub runs through
 * mouseDown, mouseDrag and mouseUp; a double click opens the editor, which Return or a loss of
 * focus commits and Escape abandons. Except for the Alt-click default, values pass through
 * clampToRange before they are sent.
 */
#include "uikit/controls/ScrubbableInput.h"

namespace hwk
{
namespace
{
constexpr int fieldHeight = 15, textHeight = 12, scrubRepaintMilliseconds = 50;
} // namespace

ScrubbableInput::ScrubbableInput (bool hasFixedWidth, int width, bool isCompact)
    : fixedWidth (hasFixedWidth), fieldWidth (width), compact (isCompact)
{
    textEditor.setJustification (getJustification());
    textEditor.setFont (font);
    textEditor.setBorder ({});
    textEditor.setIndents (textEditor.getLeftIndent(), 0);
    textEditor.setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
    textEditor.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colours::transparentBlack);
    textEditor.onReturnKey = textEditor.onFocusLost = [this] { commitTextEditor(); };
    textEditor.onEscapeKey = [this] { closeTextEditor(); };
    textEditor.onTextChange = [this] { updateText(); };
    addChildComponent (textEditor);

    setRepaintsOnMouseActivity (true);
    updateCursor();

    // fitWidthTo never resizes a fixed field, so its size has to be set here.
    if (fixedWidth)
        setSize (fieldWidth, fieldHeight);
}

void ScrubbableInput::updateText()
{
    fitWidthTo (editing ? textEditor.getText() : valueToText (getValue()));
    repaint();
}

void ScrubbableInput::mouseDown (const juce::MouseEvent& event)
{
    if (! isEnabled() || ! event.mods.isLeftButtonDown())
        return;

    if (event.mods.isAltDown() && resetOnAltClick)
    {
        setValue (defaultValue);
    }
    else
    {
        lastY = getTravelY (event);
        dragValue = getValue();
        // A reset starts no timer, so mouseDrag ignores the rest of that gesture and mouseUp
        // reports no committed value.
        startTimer (scrubRepaintMilliseconds);
    }

    dragging = true;
    juce::NullCheckedInvocation::invoke (onDragStart);
}

void ScrubbableInput::mouseDrag (const juce::MouseEvent& event)
{
    if (! isEnabled() || ! isTimerRunning() || ! event.mods.isLeftButtonDown())
        return;

    const auto y = getTravelY (event);
    // With 25 pixels per unit, moving up 5 pixels adds 0.2. The running value is clamped too, so
    // travel past a limit is not stored up and turning back takes effect at once.
    dragValue = clampToRange (dragValue + (lastY - y) / pixelsPerUnit);
    lastY = y;
    // With Shift 3.6 is sent as 4, or as 3.8 if that is the maximum, since rounding can leave the
    // range.
    setValue (event.mods.isShiftDown() ? clampToRange (std::round (dragValue)) : dragValue);
}

void ScrubbableInput::mouseUp (const juce::MouseEvent& event)
{
    if (isEnabled() && event.mods.isLeftButtonDown() && event.getNumberOfClicks() == 2)
        showTextEditor();

    if (isTimerRunning())
    {
        stopTimer();
        juce::NullCheckedInvocation::invoke (onValueCommitted);
    }

    dragging = false;
    updateText();
    juce::NullCheckedInvocation::invoke (onDragEnd);
}

void ScrubbableInput::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    // The sign alone counts, so a notch of any strength moves the value by one step.
    const auto notch = wheel.deltaY > 0.0f ? step : wheel.deltaY < 0.0f ? -step : 0.0f;

    setValue (clampToRange (getValue() + (event.mods.isShiftDown() ? wheel.deltaX : notch)));
    updateText();
}

void ScrubbableInput::enablementChanged()
{
    updateCursor();
    repaint();
}

void ScrubbableInput::paint (juce::Graphics& g)
{
    if (editing)
        return;

    const auto text = valueToText (getValue());
    fitWidthTo (text);

    g.setColour (! isEnabled() ? disabledColour : isMouseOver() || dragging ? hoverColour : normalColour);
    g.setFont (font);
    g.drawText (text, 0, 0, getWidth(), textHeight, getJustification(), false);
}

void ScrubbableInput::resized()
{
    textEditor.setBounds (compact ? -2 : -4, compact ? -1 : 0, fixedWidth ? fieldWidth : 60, 13);
}

void ScrubbableInput::timerCallback()
{
    repaint();
}

void ScrubbableInput::showTextEditor()
{
    editing = true;
    textEditor.applyColourToAllText (normalColour);
    textEditor.setColour (juce::CaretComponent::caretColourId, normalColour);
    textEditor.setText (valueToText (getValue()), false);
    textEditor.setVisible (true);
    textEditor.grabKeyboardFocus();
    textEditor.selectAll();
    updateCursor();
    repaint();
}

void ScrubbableInput::commitTextEditor()
{
    if (! editing)
        return;

    const auto text = textEditor.getText();
    setValue (clampToRange (textToValue ? textToValue (text) : text.getFloatValue()));
    closeTextEditor();
    updateText();
    juce::NullCheckedInvocation::invoke (onValueCommitted);
}

void ScrubbableInput::closeTextEditor()
{
    // Cleared before hiding, which can take the focus from the editor: the commit that follows a
    // lost focus must find editing off, or Escape would store the text.
    editing = false;
    textEditor.setVisible (false);
    updateCursor();
    repaint();
}

void ScrubbableInput::fitWidthTo (const juce::String& text)
{
    if (fixedWidth)
        return;

    if (const auto width = juce::GlyphArrangement::getStringWidthInt (font, text) + 3; width != getWidth())
        setSize (width, fieldHeight);
}

void ScrubbableInput::updateCursor()
{
    setMouseCursor (isEnabled() && ! editing ? juce::MouseCursor::UpDownResizeCursor : juce::MouseCursor::NormalCursor);
}

juce::Justification ScrubbableInput::getJustification() const
{
    return compact ? juce::Justification::centred : juce::Justification::centredLeft;
}

float ScrubbableInput::getTravelY (const juce::MouseEvent& event) const
{
    // On the screen, since an owner may draw the field scaled.
    return localPointToGlobal (event.position).y;
}

float ScrubbableInput::clampToRange (float value) const
{
    // A comparison with NaN is false, so jlimit would let it through. As 0 it is clamped like
    // other input: in a range of 1 to 10 it becomes 1.
    return juce::jlimit (minimum, maximum, std::isnan (value) ? 0.0f : value);
}
} // namespace hwk
