#pragma once

#include "editor/presets/BarButton.h"
#include "uikit/images/Icons.h"

namespace hwk
{
/** A button of the preset bar that shows an icon. */
class PresetButton final : public BarButton
{
public:
    /** The SVG document draws in black, which takes the bar's foreground colour. */
    explicit PresetButton (const char* svgText) : blackIcon (createIcon (svgText)) {}

    void setColours (const BarColours& newColours) override
    {
        BarButton::setColours (newColours);
        setIconColour (colours.foreground);
    }

private:
    void setIconColour (juce::Colour colour)
    {
        icon = blackIcon->createCopy();
        icon->replaceColour (juce::Colours::black, colour);
    }

    void paintSymbol (juce::Graphics& g) override
    {
        const auto area = getLocalBounds().toFloat();

        icon->drawWithin (g, area.reduced (area.getWidth() / 5.0f, area.getHeight() / 5.0f),
                          juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize, 1.0f);
    }

    const std::unique_ptr<juce::Drawable> blackIcon;
    std::unique_ptr<juce::Drawable> icon = blackIcon->createCopy();
};
} // namespace hwk
