#pragma once

#include "uikit/controls/Clickable.h"

namespace hwk
{
struct BarColours
{
    juce::Colour background, border, foreground;
};

/** A framed button in the lower row of the preset bar. */
class BarButton : public Clickable
{
public:
    /** The first button of a row has a left edge; the others share their neighbour's right one. */
    bool hasLeftEdge = false;

    virtual void setColours (const BarColours& newColours) { colours = newColours; }

    void paint (juce::Graphics& g) final
    {
        g.fillAll (isMouseOver() ? colours.background.brighter() : colours.background);
        g.setColour (colours.border);
        g.drawRect (getLocalBounds().withLeft (hasLeftEdge ? 0 : -1));
        paintSymbol (g);
    }

protected:
    virtual void paintSymbol (juce::Graphics&) = 0;

    BarColours colours;
};
} // namespace hwk
