#include "lists/cells/XButton.h"

namespace zv
{
XButton::XButton()
{
    setRepaintsOnMouseActivity (true);
}

void XButton::mouseUp (const juce::MouseEvent& event)
{
    if (event.mods.isLeftButtonDown() && onClick != nullptr)
        onClick (event);
}

void XButton::paint (juce::Graphics& g)
{
    // Two pixels at the largest size; any thicker and the small cross closes up into a blot.
    const auto thickness = std::min (2.0f, (float) getWidth() / 6.0f);
    const auto cross = getLocalBounds().toFloat().reduced (thickness);

    g.setColour (layout->getSkinColour (isMouseOver() ? "ColourWhiteHover" : "ColourWhite"));
    g.drawLine ({ cross.getTopLeft(), cross.getBottomRight() }, thickness);
    g.drawLine ({ cross.getTopRight(), cross.getBottomLeft() }, thickness);
}
} // namespace zv
