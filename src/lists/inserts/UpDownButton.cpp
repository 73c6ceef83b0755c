/*
 * Paints a rounded box with a triangle that points up or down, brighter while the mouse is over
 * it.
 */
#include "lists/inserts/UpDownButton.h"

namespace zv
{
void UpDownButton::paint (juce::Graphics& g)
{
    constexpr auto cornerSize = 2.0f;
    const auto area = getLocalBounds().toFloat();
    const auto hover = isMouseOver();

    g.setColour (juce::Colours::black.withAlpha (hover ? 0.5f : 0.8f));
    g.fillRoundedRectangle (area, cornerSize);
    g.setColour (juce::Colours::white.withAlpha (hover ? 1.0f : 0.8f));
    g.drawRoundedRectangle (area, cornerSize, 1.0f);

    const auto box = area.reduced (area.getWidth() / 5.0f, area.getHeight() / 3.0f);
    // Since y grows downwards, the upward tip is at the top of the box. A button of 25 by 25 gets
    // an arrow 15 wide and about 8 high.
    const auto tipY = direction == Direction::up ? box.getY() : box.getBottom();
    const auto baseY = direction == Direction::up ? box.getBottom() : box.getY();

    juce::Path arrow;
    arrow.addTriangle (box.getX(), baseY, box.getCentreX(), tipY, box.getRight(), baseY);
    g.fillPath (arrow);
}
} // namespace zv
