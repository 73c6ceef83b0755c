/*
 * Builds the texts from a few shared steps: fixedText limits and formats a number, and the other
 * number texts cut it down or add signs and units.
 */
#include "model/Units.h"

#include <numeric>

namespace zv
{
juce::String NoteDivision::text() const
{
    const auto* timing = isDotted() ? " Dotted" : isTriplet() ? " Triplet" : "";
    const auto count = sixteenths();

    if (count % 16 == 0)
        return juce::String (count == 16 ? "1 bar" : "2 bars") + timing;

    // Dividing by the common factor reduces the fraction: 12 sixteenths have the factor 4 and give
    // "3/4", 24 have 8 and give "3/2".
    const auto divisor = std::gcd (count, 16);
    return juce::String (count / divisor) + "/" + juce::String (16 / divisor) + timing;
}

juce::String fixedText (double value, int decimals)
{
    // A stored value can be anything, and juce::String formats into a buffer of 48 characters.
    constexpr double largest = 1.0e15;
    // NaN is replaced first, because clamp would let it through.
    return { std::isnan (value) ? 0.0 : std::clamp (value, -largest, largest), decimals };
}

juce::String wholeText (double value)
{
    // One decimal is asked for, so the two characters dropped are the point and its digit.
    return fixedText (value, 1).dropLastCharacters (2);
}

juce::String plusSign (double value)
{
    return value > 0.0 ? "+" : "";
}

juce::String cutoffText (double cutoff)
{
    const auto hz = cutoffToHz (cutoff);
    return hz < 1000.0 ? juce::String (juce::roundToInt (hz)) + "Hz" : hertzText (hz);
}

juce::String hertzText (double hz)
{
    return hz < 1000.0 ? fixedText (hz, 1) + "Hz" : fixedText (hz / 1000.0, 1) + "kHz";
}

juce::String panText (double pan)
{
    return juce::exactlyEqual (pan, 0.0) ? "C" : wholeText (std::abs (pan) * 100.0) + (pan > 0.0 ? "R" : "L");
}

juce::String decibelsText (double decibels)
{
    return plusSign (decibels) + fixedText (decibels, 1) + "dB";
}
} // namespace zv
