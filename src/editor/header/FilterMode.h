/*
 * Hands a fixed list of filter choices to ChoiceControl and paints a two-line label with the
 * current value beside it.
 */
#pragma once

#include "editor/header/ChoiceControl.h"

namespace zv
{
/** The type of the global filter. */
class FilterMode final : public ChoiceControl
{
public:
    FilterMode (juce::AudioProcessorValueTreeState& apvts, const juce::String& parameterID, Controller& document)
        : ChoiceControl (apvts, parameterID, document, choices)
    {
    }

    void paint (juce::Graphics& g) override
    {
        constexpr auto fontHeight = 12.0f;

        drawLabel (g, "Global", fontHeight, juce::Justification::topLeft);
        drawLabel (g, "Filter :", fontHeight, juce::Justification::bottomLeft);
        // The value shares the bottom line with "Filter :", yet its area is measured from
        // "Global", the word on the line above.
        drawValue (g, getAreaAfter ("Global", fontHeight), fontHeight, juce::Justification::bottomLeft);
    }

private:
    // "Off" leads the list in line with index 0 of the parameter, which
    // HeaderControls::followSwitches takes to mean that the filter is off.
    static constexpr Entry choices[] { { "Off", "Off" },
                                       { "12dB LP", "12dB Low Pass" },
                                       { "12dB BP", "12dB Band Pass" },
                                       { "12dB HP", "12dB High Pass" },
                                       { "24dB LP", "24dB Low Pass" },
                                       { "24dB BP", "24dB Band Pass" },
                                       { "24dB HP", "24dB High Pass" } };
};
} // namespace zv
