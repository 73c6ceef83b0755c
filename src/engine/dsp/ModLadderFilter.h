#pragma once

#include "engine/dsp/Frame.h"
#include "engine/dsp/TanhTable.h"

#include <array>
#include <cmath>

namespace zv
{
enum class LadderMode
{
    lowPass12 = 0,
    highPass12 = 1,
    bandPass12 = 2,
    lowPass24 = 3,
    highPass24 = 4,
    bandPass24 = 5
};

/** A saturating four-pole ladder for a stereo signal. Audio thread.

    It is the framework's ladder without the smoothing, so that cutoff, resonance and drive can follow a modulation
    sample by sample. Setting the value that is already set costs next to nothing.
*/
template <typename Sample>
class ModLadderFilter
{
public:
    ModLadderFilter() { setDrive (Sample (1.2)); }

    /** Also clears the filter. */
    void setSampleRate (double sampleRate)
    {
        cutoffScaler = -juce::MathConstants<Sample>::twoPi / (Sample) sampleRate;
        updatePole();
        reset();
    }

    void reset() { states = {}; }

    /** Whether every value that it keeps from one sample to the next is smaller than that. */
    bool holdsLessThan (Sample level) const
    {
        for (const auto& channel : states)
            for (const auto value : channel)
                if (! (std::abs (value) < level))
                    return false;

        return true;
    }

    /** A change of mode clears the filter. */
    void setMode (LadderMode newMode)
    {
        if (std::exchange (mode, newMode) != newMode)
            reset();
    }

    void setCutoffFrequencyHz (Sample hz)
    {
        if (std::exchange (cutoffHz, hz) != hz)
            updatePole();
    }

    /** From 0 to 1. */
    void setResonance (Sample resonance) { scaledResonance = resonance * Sample (0.9) + Sample (0.1); }

    /** From 1 upwards. */
    void setDrive (Sample drive)
    {
        if (drive == input.drive)
            return;

        input = Saturator::forDrive (drive);
        feedback = Saturator::forDrive (drive * Sample (0.04) + Sample (0.96));
    }

    Frame process (Frame frame) { return { processSample (frame.left, 0), processSample (frame.right, 1) }; }

    Sample processSample (Sample x, size_t channel)
    {
        const auto& [taps, compensation] = responses[(size_t) mode];
        auto& s = states[channel];

        const auto b0 = (1 - pole) * Sample (0.76923076);
        const auto b1 = (1 - pole) * Sample (0.23076923);

        const auto driven = saturate (x, input);
        const auto a = driven - 4 * scaledResonance * (saturate (s[4], feedback) - driven * compensation);
        const auto b = b1 * s[0] + pole * s[1] + b0 * a;
        const auto c = b1 * s[1] + pole * s[2] + b0 * b;
        const auto d = b1 * s[2] + pole * s[3] + b0 * c;
        const auto e = b1 * s[3] + pole * s[4] + b0 * d;

        s = { a, b, c, d, e };
        return outputGain * (taps[0] * a + taps[1] * b + taps[2] * c + taps[3] * d + taps[4] * e);
    }

private:
    struct Response
    {
        std::array<Sample, 5> taps;
        Sample compensation;
    };

    struct Saturator
    {
        Sample drive = 0, gain = 0;

        static Saturator forDrive (Sample d)
        {
            return { d, std::pow (d, Sample (-2.642)) * Sample (0.6103) + Sample (0.3903) };
        }
    };

    static constexpr auto outputGain = Sample (1.2);

    // In the order of LadderMode.
    static constexpr Response responses[] { { { 0, 0, 1, 0, 0 }, 0.5 },  { { 1, -2, 1, 0, 0 }, 0 },
                                            { { 0, 0, -1, 1, 0 }, 0.5 }, { { 0, 0, 0, 0, 1 }, 0.5 },
                                            { { 1, -4, 6, -4, 1 }, 0 },  { { 0, 0, 1, -2, 1 }, 0.5 } };

    Sample saturate (Sample x, Saturator saturator) const { return saturator.gain * curve (saturator.drive * x); }
    void updatePole() { pole = std::exp (cutoffHz * cutoffScaler); }

    const juce::dsp::LookupTableTransform<float>& curve = tanhTable<128>();
    std::array<std::array<Sample, 5>, 2> states {};
    Saturator input, feedback;
    Sample cutoffHz = 200, cutoffScaler = 0, pole = 1, scaledResonance = Sample (0.1);
    LadderMode mode = LadderMode::lowPass12;
};
} // namespace zv
