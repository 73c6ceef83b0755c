#pragma once

#include "editor/presets/BarButton.h"

namespace hwk
{
/** A button of the preset bar that shows a triangle. */
class ArrowButton final : public BarButton
{
public:
    /** At 0 turns it points right, at 0.5 left. */
    explicit ArrowButton (float turns) : rotation (turns * juce::MathConstants<float>::twoPi) {}

private:
    void paintSymbol (juce::Graphics& g) override
    {
        const auto radius = 0.3f * (float) std::min (getWidth(), getHeight());

        juce::Path arrow;
        arrow.addPolygon (getLocalBounds().toFloat().getCentre(), 3, radius,
                          rotation + juce::MathConstants<float>::halfPi);

        g.setColour (isMouseButtonDown() ? colours.foreground.darker() : colours.foreground);
        g.fillPath (arrow);
    }

    const float rotation; // radians
};
} // namespace hwk
