#pragma once

#include "engine/dsp/Signal.h"
#include "engine/dsp/Silence.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace zv
{
/** Tells when a tail whose input has been silent has rung out: once it stays under silenceLevel, or once it has
    stopped falling under the level at which rounding in its feedback keeps a residue circulating for ever. It
    decides at the ends of the engine's intervals of maxRunLength samples only (see Rest). Audio thread.
*/
class DecayWatch
{
public:
    /** After each run that the tail has been worked out for. */
    bool hasRungOut (bool wasInputSilent, float loudest, bool endsInterval, size_t intervalsPerWindow,
                     float residueLevel)
    {
        isIntervalSilent = isIntervalSilent && wasInputSilent;
        intervalPeak = std::max (intervalPeak, loudest);

        if (! endsInterval)
            return false;

        const auto wasSilent = std::exchange (isIntervalSilent, true);
        const auto peak = std::exchange (intervalPeak, 0.0f);

        if (! wasSilent)
        {
            restart();
            return false;
        }

        windowPeak = std::max (windowPeak, peak);

        if (++intervalsInWindow < intervalsPerWindow)
            return false;

        std::ranges::rotate (windowPeaks, windowPeaks.begin() + 1);
        windowPeaks.back() = std::exchange (windowPeak, 0.0f);
        intervalsInWindow = 0;
        numWindows = std::min (numWindows + 1, windowPeaks.size());

        // A decaying tail falls by more than half over the windows remembered; a residue only wavers.
        const auto latest = windowPeaks.back();
        return latest < silenceLevel
               || (numWindows == windowPeaks.size() && latest < residueLevel && latest >= 0.5f * windowPeaks.front());
    }

    void restart()
    {
        isIntervalSilent = true;
        intervalPeak = windowPeak = 0.0f;
        intervalsInWindow = numWindows = 0;
    }

private:
    std::array<float, 5> windowPeaks {};
    size_t intervalsInWindow = 0, numWindows = 0;
    float intervalPeak = 0.0f, windowPeak = 0.0f;
    bool isIntervalSilent = true;
};
} // namespace zv
