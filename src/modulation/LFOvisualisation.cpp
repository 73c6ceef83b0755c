/*
 * Samples a value about twenty times a second and paints it as a bar.
 */
#include "modulation/LFOvisualisation.h"

namespace zv
{
LFOvisualisation::LFOvisualisation (std::function<double()> valueSource, bool isHorizontal)
    : source (std::move (valueSource)), horizontal (isHorizontal)
{
    // Being opaque obliges paint() to cover the whole area, so the fill comes before the exit for
    // NaN.
    setOpaque (true);
    startTimer (50);
}

void LFOvisualisation::timerCallback()
{
    if (isVisible())
        repaint();
}

void LFOvisualisation::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);

    const auto value = (float) source();

    if (std::isnan (value))
        return;

    const auto width = (float) getWidth(), height = (float) getHeight();
    const auto middle = 0.5f * (horizontal ? width : height);
    // In 100 pixels, 0.5 spans 50 to 75 horizontally. Vertically it spans 50 up to 25, which
    // between() puts in ascending order.
    const auto bar = juce::Range<float>::between (middle, middle * (horizontal ? 1.0f + value : 1.0f - value));
    const auto thickness = std::max (0.0f, (horizontal ? height : width) - 2.0f);

    g.setColour (layout->getSkinColour (value > 0.0f ? "LFOVisualisationPosCol" : "LFOVisualisationNegCol"));
    g.fillRect (horizontal ? juce::Rectangle (bar.getStart(), 1.0f, bar.getLength(), thickness)
                           : juce::Rectangle (1.0f, bar.getStart(), thickness, bar.getLength()));
}
} // namespace zv
