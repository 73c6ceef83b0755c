/*
 * Draws a tinted, rounded tile with the caption "Timing:" at its top and the current choice at its
 * bottom; the choosing itself is left to the base class, which gets the static table of entries.
 */
#pragma once

#include "editor/header/ChoiceControl.h"
#include "uikit/look/Palette.h"

namespace zv
{
/** Whether the steps are straight, triplets or dotted. */
class Timing final : public ChoiceControl
{
public:
    Timing (juce::AudioProcessorValueTreeState& apvts, const juce::String& parameterID, Controller& document)
        : ChoiceControl (apvts, parameterID, document, choices)
    {
    }

    void paint (juce::Graphics& g) override
    {
        constexpr auto fontHeight = 12.0f;
        // Shortened by 2 scaled units, so the bottom-aligned value stands clear of the tile's
        // edge.
        const auto valueArea = getLocalBounds().withHeight ((int) ((float) getHeight() - 2.0f * getScale()));

        // The cast selects the 0 to 255 overload of withAlpha; 33 is about 13 % opacity.
        g.setColour (hwk::accentColour.withAlpha ((juce::uint8) 33));
        g.fillRoundedRectangle (getLocalBounds().toFloat(), 4.0f * getScale());
        drawLabel (g, "Timing:", fontHeight, juce::Justification::centredTop);
        drawValue (g, valueArea, fontHeight, juce::Justification::centredBottom);
    }

private:
    static constexpr Entry choices[] { { "Straight", "Straight" }, { "Triplet", "Triplet" }, { "Dotted", "Dotted" } };
};
} // namespace zv
