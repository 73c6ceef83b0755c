#pragma once

#include "engine/dsp/Frame.h"
#include "engine/dsp/Signal.h"

#include <array>
#include <span>
#include <vector>

namespace zv
{
/** The figure-of-eight plate of Jon Dattorro's "Effect Design" (1997), fully wet, with a tank that stretches to twice
    the published lengths. Audio thread, except for setSampleRate.
*/
class PlateReverb
{
public:
    /** Allocates the lines and silences the plate. Set the parameters afterwards. */
    void setSampleRate (double);

    /** Silences the plate without allocating. */
    void reset();

    /** Whether everything that rings in it is under that level. Reads every line, so not for every run. */
    bool holdsLessThan (float level) const;

    /** Size 0..2 (1 is the published tank), decay 0..1, pre-delay up to 0.1 s, frequencies 16..20000 Hz. Setting
        what is already set costs next to nothing. */
    void setParameters (float size, float decay, float predelaySeconds, float lowpassHz, float dampingHz);

    /** Replaces the input by its reverberation. */
    void process (std::span<Frame>);

private:
    /** A place in a line: the input of this many samples, and one more, ago. */
    struct Tap
    {
        Tap (float samples = 0.0f) : whole ((unsigned) (int) samples), fraction (samples - (float) (int) samples) {}

        unsigned whole;
        float fraction;
    };

    /** A ring of a power of two samples. All lines move together, so "now" is one count that the plate keeps. */
    struct Line
    {
        void allocate (double lengthSamples, double headroomSamples = 0.0);
        float read (unsigned now, Tap) const;
        float delay (unsigned now, float input);
        float allPass (unsigned now, float input, float coefficient);

        std::vector<float> ring;
        unsigned mask = 0;
        float length = 0.0f;
        Tap end;
    };

    struct LowPass
    {
        void setFrequency (float hz, float sampleRate);
        float process (float input) { return state = pole * state + (1.0f - pole) * input; }

        float pole = 0.0f, state = 0.0f;
    };

    struct TankHalf
    {
        float nextSwing();

        Line swingingAllPass, firstDelay, secondAllPass, secondDelay;
        LowPass damping;
        float phase = 0.0f, phaseIncrement = 0.0f, output = 0.0f;
    };

    struct OutputTap
    {
        const Line* line = nullptr;
        Tap place;
        float sign = 0.0f;
    };

    using OutputTaps = std::array<OutputTap, 7>;

    void placeOutputTaps();
    float diffuse (float input);
    void circulate (TankHalf&, float input);
    void processRun (std::span<Frame>);
    void addTaps (const OutputTaps&, std::span<float> output) const;

    Line predelay;
    LowPass bandwidth;
    std::array<Line, 4> diffusers;
    std::array<TankHalf, 2> tank;
    OutputTaps leftTaps, rightTaps;

    std::array<float, 5> applied {}; // the settings as last given, or NaN, which equals nothing
    unsigned now = 0;
    float sampleRate = 0.0f, rateScale = 0.0f, sizeScale = 0.0f, decay = 0.0f, decayDiffusion = 0.0f;
};
} // namespace zv
