#pragma once

#include "engine/dsp/FilterTuning.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace zv
{
/** A voice filter's coefficients while its envelope moves the cutoff along a straight line. Audio thread.

    They are worked out exactly every 16 samples into the envelope's stage and go straight between those points,
    for as long as the sums that move the cutoff's base (the filter offset's and the routes') and the resonance stand
    still. A sample where those move is worked out exactly, and what it brings is what the points after it are worked
    out for. So each sample's coefficients depend on the song alone, not on where runs begin.
*/
class FilterGlide
{
public:
    using Coefficients = StateVariableFilter::Coefficients;

    /** For a note whose row has this cutoff and resonance, which the sums are added to. Forgets the sums, so that the
        next sample is worked out exactly.
    */
    void reset (double rowCutoff, double rowResonance)
    {
        cutoff = rowCutoff;
        resonance = rowResonance;
        hasSums = false;
        isKnown = false;
    }

    /** Whether a sample with these sums goes on along the glide. */
    bool holds (double cutoffShift, double resonanceShift) const
    {
        return hasSums && cutoffShift == cutoffSum && resonanceShift == resonanceSum;
    }

    /** Takes up a sample's sums; gives true when they differ from the last ones, so that the sample must be worked
        out exactly.
    */
    bool takeUp (double cutoffShift, double resonanceShift)
    {
        if (holds (cutoffShift, resonanceShift))
            return false;

        hasSums = true;
        isKnown = false;
        cutoffSum = cutoffShift;
        resonanceSum = resonanceShift;
        cutoffBase = cutoff + cutoffSum;
        resonanceBase = resonance + resonanceSum;
        return true;
    }

    /** Writes the coefficients at samples first, first + 1, ... of the envelope's line start + place * slope, on the
        cutoff scale, added to the base of the sums last taken up.
    */
    void fill (const FilterTuning& tuning, double start, double slope, size_t first, std::span<Coefficients> values)
    {
        for (size_t i = 0; i < values.size();)
        {
            const auto place = first + i;

            // A line that stands still has the same coefficients all along.
            const auto point = slope == 0.0 ? 0 : (std::int64_t) (place / stride);
            const auto step = place % stride, count = std::min (values.size() - i, stride - step);

            if (! isKnown || point != knownPoint || start != knownStart || slope != knownSlope)
            {
                // Along the same line, the point after the last stretch is the one before this.
                const auto isNext = isKnown && point == knownPoint + 1 && start == knownStart && slope == knownSlope;
                isKnown = true;
                knownPoint = point;
                knownStart = start;
                knownSlope = slope;
                below = isNext ? above : coefficientsAt (tuning, (double) (point * (std::int64_t) stride));
                above = coefficientsAt (tuning, (double) ((point + 1) * (std::int64_t) stride));
                rise = minus (above, below);
            }

            for (size_t k = 0; k < count; ++k)
            {
                const auto weight = weights[step + k];
                values[i + k] = { below.keep + rise.keep * weight, below.first + rise.first * weight,
                                  below.second + rise.second * weight, below.damping + rise.damping * weight };
            }

            i += count;
        }
    }

private:
    static constexpr auto stride = controlInterval;

    /** How far each sample of a stretch lies between its points: exact fractions, which need no rounding. */
    static constexpr auto weights = []
    {
        std::array<float, stride> fractions {};

        for (size_t j = 0; j < stride; ++j)
            fractions[j] = (float) j / (float) stride;

        return fractions;
    }();

    Coefficients coefficientsAt (const FilterTuning& tuning, double place) const
    {
        return tuning.coefficientsFor (cutoffBase + knownStart + place * knownSlope, resonanceBase);
    }

    static Coefficients minus (Coefficients a, Coefficients b)
    {
        return { a.keep - b.keep, a.first - b.first, a.second - b.second, a.damping - b.damping };
    }

    bool hasSums = false, isKnown = false;
    double cutoff = 0.0, resonance = 0.0;         // the row's
    double cutoffSum = 0.0, resonanceSum = 0.0;   // the sums last taken up
    double cutoffBase = 0.0, resonanceBase = 0.0; // and the row's values with them
    double knownStart = 0.0, knownSlope = 0.0;
    std::int64_t knownPoint = 0;
    Coefficients below {}, above {}, rise {}; // at the points before and after, and from one to the other
};
} // namespace zv
