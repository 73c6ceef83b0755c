/*
 * Paints a band along the top edge that darkens downwards and one along the bottom edge that fades
 * out, each `size` pixels high, and leaves the middle unpainted.
 */
#include "editor/EditorDropShadow.h"

namespace zv
{
void EditorDropShadow::paint (juce::Graphics& g)
{
    const auto fillBand = [&g] (juce::Rectangle<int> band, juce::Colour top, juce::Colour bottom)
    {
        g.setGradientFill (juce::ColourGradient::vertical (top, bottom, band));
        g.fillRect (band);
    };

    const juce::Colour shadow { 0xb2000000 };
    auto area = getLocalBounds();

    fillBand (area.removeFromTop (size), juce::Colours::transparentBlack, shadow);
    fillBand (area.removeFromBottom (size), shadow, juce::Colours::transparentBlack);
}
} // namespace zv
