#pragma once

#include "uikit/look/Fonts.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zv
{
/** Draws labels of one size and colour, each at an offset from some point of its control.
    Font heights and offsets are given for UI scale 1.
*/
class LabelPainter
{
public:
    LabelPainter (juce::Graphics& graphics, double uiScale, juce::Colour textColour, double fontHeight)
        : g (graphics), scale (uiScale), colour (textColour), height (fontHeight)
    {
    }

    LabelPainter withHeight (double fontHeight) const { return { g, scale, colour, fontHeight }; }
    LabelPainter withOpacity (float opacity) const { return { g, scale, colour.withAlpha (opacity), height }; }

    /** The anchor plus the offset is the text's top-left corner. */
    void draw (const juce::String& text, juce::Point<int> anchor, juce::Point<int> offset) const
    {
        const auto corner = anchor.toDouble() + offset.toDouble() * scale;
        drawIn (text, { (int) corner.x, (int) corner.y, 150, 30 }, juce::Justification::topLeft);
    }

    /** Draws a control's name at an offset from its top-left corner. */
    void drawAt (const juce::Component& control, juce::Point<int> offset) const
    {
        draw (control.getName(), control.getPosition(), offset);
    }

    /** Draws a control's name at an offset from its bottom-left corner. */
    void drawBelow (const juce::Component& control, juce::Point<int> offset) const
    {
        draw (control.getName(), control.getBounds().getBottomLeft(), offset);
    }

    void drawIn (const juce::String& text, juce::Rectangle<int> box, juce::Justification justification) const
    {
        g.setColour (colour);
        g.setFont (hwk::Fonts::readable (hwk::Fonts::regular().withHeight ((float) (height * scale))));
        g.drawText (text, box, justification);
    }

private:
    juce::Graphics& g;
    double scale;
    juce::Colour colour;
    double height;
};
} // namespace zv
