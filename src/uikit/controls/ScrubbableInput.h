#pragma once

#include "uikit/look/Fonts.h"
#include "uikit/look/Palette.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace hwk
{
/** A number that is changed by dragging up or down, by the wheel, by an Alt-click, or by a double click and typing.

    The value belongs to the owner, who sets the callbacks and the range and then calls `updateText`.
*/
class ScrubbableInput : public juce::Component, public juce::SettableTooltipClient, private juce::Timer
{
public:
    /** Without a fixed width the field sizes itself to its text. A compact field centres its text. */
    ScrubbableInput (bool hasFixedWidth, int width, bool isCompact);

    /** Required before the field is shown. */
    std::function<float()> getValue;
    std::function<void (float)> setValue;
    std::function<juce::String (float)> valueToText;

    /** Optional; without it typed text is read as a decimal number. */
    std::function<float (const juce::String&)> textToValue;

    /** Optional: after a scrub or typed text; at a press that starts a scrub or a reset; at every release. */
    std::function<void()> onValueCommitted, onDragStart, onDragEnd;

    float minimum = 0.0f, maximum = 1.0f;
    float step = 1.0f;           ///< of one wheel notch
    float pixelsPerUnit = 25.0f; ///< of vertical mouse travel on the screen
    float defaultValue = 0.0f;
    bool resetOnAltClick = false;

    juce::Font font = Fonts::regular();
    juce::Colour normalColour = juce::Colours::white, hoverColour = popupGrey, disabledColour = mutedGrey;

    /** Shows the owner's current value. */
    void updateText();

    /** Whether the user is typing. */
    bool isEditing() const { return editing; }

    /** Abandons typing, as an owner must before it points the field at another value. */
    void closeTextEditor();

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void enablementChanged() override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void timerCallback() override;

    void showTextEditor();
    void commitTextEditor();
    void fitWidthTo (const juce::String& text);
    void updateCursor();
    juce::Justification getJustification() const;
    float getTravelY (const juce::MouseEvent&) const;
    float clampToRange (float value) const;

    juce::TextEditor textEditor;
    const bool fixedWidth;
    const int fieldWidth;
    const bool compact;
    bool editing = false, dragging = false;
    float lastY = 0.0f;     ///< on the screen
    float dragValue = 0.0f; ///< keeps its fraction while Shift rounds what is sent
};
} // namespace hwk
