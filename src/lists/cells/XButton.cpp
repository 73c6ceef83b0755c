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
    const auto cross = getLocalBounds().reduced (2).toFloat();

    g.setColour (layout->getSkinColour (isMouseOver() ? "ColourWhiteHover" : "ColourWhite"));
    g.drawLine ({ cross.getTopLeft(), cross.getBottomRight() }, 2.0f);
    g.drawLine ({ cross.getTopRight(), cross.getBottomLeft() }, 2.0f);
}
} // namespace zv
