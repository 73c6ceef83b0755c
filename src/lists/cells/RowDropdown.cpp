/*
 * Provides the click handling and drawing that dropdown cells share. A left press sets a flag, and
 * the release clears it and opens the menu that the subclass builds for the click's x. The
 * subclass wraps its item actions in onRow and calls the drawing helpers from its paint method.
 */
#include "lists/cells/RowDropdown.h"

#include "uikit/MenuOptions.h"
#include "uikit/look/Fonts.h"

namespace zv
{
RowDropdown::RowDropdown (Controller& controllerToUse, ListType list) : RowWidget (controllerToUse, list)
{
    setRepaintsOnMouseActivity (true);
}

void RowDropdown::mouseDown (const juce::MouseEvent& event)
{
    pressed = event.mods.isLeftButtonDown();
}

void RowDropdown::mouseUp (const juce::MouseEvent& event)
{
    // The click that closes the menu arrives without its press, and must not open it again.
    if (std::exchange (pressed, false))
        createMenu (event.x).showMenuAsync (hwk::makeDropdownMenuOptions (*this));
}

std::function<void()> RowDropdown::onRow (RowAction action)
{
    // The row is taken while the menu is being built, so a cell bound to another row meanwhile
    // does not redirect the choice.
    return makeRowAction (*this, getState(), getRow(), std::move (action));
}

void RowDropdown::setTextStyle (juce::Graphics& g, float fontHeight, bool hovered) const
{
    g.setFont (hwk::Fonts::readable (hwk::Fonts::regular().withHeight (scaled (fontHeight))));
    g.setColour (getTextColour (hovered));
}

void RowDropdown::drawTextFrom (juce::Graphics& g, const juce::String& text, float x) const
{
    g.drawText (text, getLocalBounds().withTrimmedLeft ((int) scaled (x)), juce::Justification::centredLeft);
}

void RowDropdown::drawChevron (juce::Graphics& g, float x, bool hovered) const
{
    const auto top = scaled (12.5f);
    const auto tip = juce::Point (scaled (x + 5.0f), scaled (17.5f));
    const auto thickness = scaled (2.0f);

    g.setColour (getTextColour (hovered));
    // The strokes overlap by one pixel at the tip, which closes the corner. For x = 50 they run
    // from 50 down to 55 and up again to 60, before scaling.
    g.drawLine (scaled (x), top, tip.x + 0.5f, tip.y, thickness);
    g.drawLine (tip.x - 0.5f, tip.y, scaled (x + 10.0f), top, thickness);
}

void RowDropdown::drawUnboundBox (juce::Graphics& g, float width) const
{
    if (getRow() != -1)
        return;

    // A light skin's text is dark, and could not be read on the dark box.
    const auto hasDarkText = getTextColour().getPerceivedBrightness() < 0.5f;
    g.setColour (hasDarkText ? juce::Colours::white : juce::Colour (0xff222222));
    g.fillRoundedRectangle (1.0f, 1.0f, std::max (0.0f, width), (float) std::max (0, getHeight() - 2), 2.0f);
}
} // namespace zv
