#pragma once

#include <juce_graphics/juce_graphics.h>

namespace zv
{
/** Turns layout units, of which the window is 1000 wide, into whole pixels. */
struct UiScale
{
    static constexpr float smallSize = 0.5f, mediumSize = 0.666f, largeSize = 1.0f;

    explicit UiScale (double scale) : factor ((float) scale) {}

    int operator() (int units) const { return (int) ((float) units * factor); }

    juce::Rectangle<int> box (int x, int y, int width, int height) const
    {
        const auto& pixels = *this;
        return { pixels (x), pixels (y), pixels (width), pixels (height) };
    }

    juce::Rectangle<int> centredBox (int centreX, int centreY, int width, int height) const
    {
        const auto area = box (centreX, centreY, width, height);
        return area.withCentre (area.getPosition());
    }

    const float factor;
};
} // namespace zv
