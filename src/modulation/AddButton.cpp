/*
 * Paints a plus sign on a framed square whose fill follows the enabled and hover states.
 */
#include "modulation/AddButton.h"

#include "uikit/look/Palette.h"

namespace zv
{
void AddButton::paintButton (juce::Graphics& g, bool isHovered, bool)
{
    g.fillAll (! isEnabled() ? hwk::mutedGrey : isHovered ? hwk::accentColour.darker (0.2f) : hwk::accentColour);

    const auto centre = getLocalBounds().toFloat().getCentre();
    // The arm is a third of the width: 20 pixels give strokes about 13 long.
    const auto arm = 0.333f * (float) getWidth();

    g.setColour (hwk::surfaceColour);
    g.drawRect (getLocalBounds());
    g.drawLine (centre.x - arm, centre.y, centre.x + arm, centre.y, 2.0f * scale);
    g.drawLine (centre.x, centre.y - arm, centre.x, centre.y + arm, 2.0f * scale);
}
} // namespace zv
