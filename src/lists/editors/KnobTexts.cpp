/*
 * Formats knob values as text, multiplying fractions by 100 for the percentages.
 */
#include "lists/editors/KnobTexts.h"

#include "model/Units.h"

namespace zv::knobText
{
juce::String percent (double fraction)
{
    return oneDecimal (fraction * 100.0) + "%";
}

juce::String signedPercent (double fraction)
{
    return plusSign (fraction) + percent (fraction);
}

juce::String wholePercent (double fraction)
{
    return wholeText (fraction * 100.0) + "%";
}

juce::String truncatedPercent (double fraction)
{
    // 0.29 times 100 is a hair under 29.
    constexpr auto roundingError = 1.0e-4;
    // The cast cuts off the decimals, so without the small addition 0.29 would read "28%".
    return juce::String ((int) (fraction * 100.0 + roundingError)) + "%";
}

juce::String oneDecimal (double value)
{
    return fixedText (value, 1);
}
} // namespace zv::knobText
