/*
 * Draws a dice icon that brightens under the mouse and is never enlarged beyond its own size.
 */
#pragma once

#include "uikit/controls/Clickable.h"
#include "uikit/images/Icons.h"

#include <BinaryData.h>

namespace hwk
{
/** The dice of the preset bar. */
class DiceButton final : public Clickable
{
public:
    void setIconColour (juce::Colour colour)
    {
        // Loaded afresh each time, because the replacement looks for white: once the icon has been
        // recoloured, a second call would find none left.
        icon = createIcon (BinaryData::icon_dice_svg);
        icon->replaceColour (juce::Colours::white, colour);
    }

    void paint (juce::Graphics& g) override
    {
        icon->drawWithin (g, getLocalBounds().toFloat(),
                          juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize,
                          isMouseOver() ? 1.0f : 0.7f);
    }

private:
    std::unique_ptr<juce::Drawable> icon = createIcon (BinaryData::icon_dice_svg);
};
} // namespace hwk
