/*
 * Draws a tab as a flat, translucent rectangle, filled by its state, with centred text.
 */
#include "modulation/LFOSelect.h"

#include "uikit/look/Fonts.h"
#include "uikit/look/Palette.h"

namespace zv
{
LFOSelect::LFOSelect (const juce::String& text, Controller& editController)
    : ToggleButton (text), controller (editController)
{
    // JUCE switches off other buttons with this id under the same parent, so an unrelated button
    // there must not use it.
    setRadioGroupId (1001);
}

void LFOSelect::paintButton (juce::Graphics& g, bool isHovered, bool)
{
    const auto background = layout->getSkinColour ("ColourLFOBackground");
    // Being on takes precedence over being hovered.
    const auto fill = getToggleState() ? hwk::accentColour : isHovered ? background.brighter() : background;
    g.fillAll (fill.withAlpha (0.7f));

    g.setColour (layout->getSkinColour (getToggleState() ? "ColourBlack" : "ColourWhite"));
    g.setFont (hwk::Fonts::regular().withPointHeight (13.0f * (float) controller.getUIScale()));
    g.drawText (getButtonText(), getLocalBounds(), juce::Justification::centred, true);
}
} // namespace zv
