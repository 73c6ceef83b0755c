#pragma once

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cmath>

/** The scales and number texts that the engine, the host parameters and the widgets share. */
namespace zv
{
constexpr double maxCutoff = 140.0;
constexpr double minCutoffHz = 20.0;
constexpr double maxCutoffHz = 22000.0;

/** The frequency of a cutoff control value, 0 to 140. */
inline double cutoffToHz (double cutoff, double highestHz = maxCutoffHz)
{
    return std::clamp (std::exp (0.05 * cutoff + 3.0), minCutoffHz, highestHz);
}

/** The cutoff control value, 0 to 140, nearest to a frequency. */
inline double hzToCutoff (double hz)
{
    return std::clamp ((std::log (std::max (minCutoffHz, hz)) - 3.0) / 0.05, 0.0, maxCutoff);
}

/** Silence at -100 dB and below. */
template <typename Number>
Number decibelsToGain (Number decibels)
{
    return decibels > Number (-100) ? std::pow (Number (10), decibels / Number (20)) : Number (0);
}

/** One of the 96 tempo-synced lengths: 1 to 32 sixteenth notes, then those in triplet time, then dotted. */
class NoteDivision
{
public:
    /** The division at a place, 0 to 1, on a control's travel. */
    static constexpr NoteDivision atProportion (float proportion)
    {
        // Stored songs depend on this rounding: the last division gets only a quarter of a step.
        const auto limited = proportion > 0.0f ? std::min (proportion, 1.0f) : 0.0f;
        return NoteDivision (1 + (int) (limited * 31.75f * 3.0f));
    }

    /** 1 to 96. */
    constexpr int index() const { return number; }

    /** 1 to 32. */
    constexpr int sixteenths() const { return (number - 1) % 32 + 1; }

    constexpr bool isTriplet() const { return number > 32 && number <= 64; }
    constexpr bool isDotted() const { return number > 64; }

    /** "3/16", "1 bar Triplet", "2 bars Dotted". */
    juce::String text() const;

private:
    constexpr explicit NoteDivision (int index) : number (index) {}

    int number;
};

/** The value with that many decimals, one or more. */
juce::String fixedText (double value, int decimals);

/** The whole part of the value after rounding to one decimal: 12.96 is "13", 12.94 is "12". */
juce::String wholeText (double value);

/** "+" for a value above 0; a negative number brings its own sign. */
juce::String plusSign (double value);

/** "665Hz" or "1.2kHz" for a cutoff control value. */
juce::String cutoffText (double cutoff);

/** "665.1Hz" or "1.2kHz". */
juce::String hertzText (double hz);

/** "50L", "C" or "25R" for a pan of -1 to 1. */
juce::String panText (double pan);

/** "+3.0dB", "0.0dB", "-60.0dB". */
juce::String decibelsText (double decibels);
} // namespace zv
