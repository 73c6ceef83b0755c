/*
 * Sums each frame to mono, passes it through a pre-delay, a low-pass and four all-passes, and
 * feeds the result to two tank halves that also feed each other. The output channels are sums of
 * taps along the tank's lines, read a run at a time once the run has been written. All lines are
 * indexed by the one count now, which moves on after they have taken their sample. setSampleRate
 * must come first, as it sizes the rings, then setParameters, which places the taps, and only then
 * process.
 */
#include "engine/dsp/PlateReverb.h"

#include "engine/dsp/Limits.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>

namespace zv
{
namespace
{
// Every length here is in samples at the paper's rate.
constexpr double paperSampleRate = 29761.0;
constexpr float excursion = 16.0f;
constexpr float longestPredelaySeconds = 0.1f;
constexpr auto pi = std::numbers::pi;
// setSampleRate stores this as the applied settings, so that the next setParameters works
// everything out for the new rate even if its arguments are the same as before.
constexpr auto noSettings = []
{
    std::array<float, 5> none;
    none.fill (std::numeric_limits<float>::quiet_NaN());
    return none;
}();

constexpr struct
{
    float length, coefficient;
} diffuserDesigns[] { { 142, 0.75f }, { 107, 0.75f }, { 379, 0.625f }, { 277, 0.625f } };

constexpr struct
{
    float swingingAllPass, firstDelay, secondAllPass, secondDelay, swingHz;
} tankDesigns[] { { 1344, 8906, 3600, 7440, 1.0f }, { 1816, 8434, 5312, 6326, 0.95f } };
} // namespace

void PlateReverb::Line::allocate (double lengthSamples, double headroomSamples)
{
    length = (float) std::ceil (lengthSamples);
    // A read goes back two samples further than the tap's whole part, hence the margin; the power
    // of two lets a mask wrap the index. The 142 diffuser at 48000 Hz is 229.02 samples, rounded
    // up to 230, and gets a ring of 256.
    ring.assign (std::bit_ceil ((size_t) (length + headroomSamples) + 3), 0.0f);
    mask = (unsigned) ring.size() - 1;
    end = length;
}

inline float PlateReverb::Line::read (unsigned now, Tap tap) const
{
    const auto newer = ring[(now - 1 - tap.whole) & mask];
    const auto older = ring[(now - 2 - tap.whole) & mask];
    return newer + tap.fraction * (older - newer);
}

inline float PlateReverb::Line::delay (unsigned now, float input)
{
    const auto delayed = read (now, end);
    ring[now & mask] = input;
    return delayed;
}

inline float PlateReverb::Line::allPass (unsigned now, float input, float coefficient)
{
    const auto delayed = read (now, end);
    const auto fed = input + coefficient * delayed;
    ring[now & mask] = fed;
    // With a coefficient of 0.75, an empty line and a whole-number tap, an input of 1 gives -0.75
    // at once and 1 - 0.75 * 0.75 = 0.4375 when it comes out of the line.
    return delayed - coefficient * fed;
}

void PlateReverb::LowPass::setFrequency (float hz, float rate)
{
    pole = (float) std::exp (-2.0 * pi * limit (hz, 16.0f, 20000.0f) / rate);
}

/** A sine, near enough: a parabola with one correction. */
inline float PlateReverb::TankHalf::nextSwing()
{
    // phase must lie within -pi..pi. At pi / 6 the parabola gives 0.5556, which the correction
    // brings to 0.5, the sine's own value.
    const auto parabola = 1.2732395f * phase - 0.40528473f * phase * std::abs (phase);

    phase += phaseIncrement;

    if (phase > pi)
        phase = (float) -pi;

    return 0.225f * (parabola * std::abs (parabola) - parabola) + parabola;
}

void PlateReverb::setSampleRate (double newSampleRate)
{
    sampleRate = (float) newSampleRate;
    applied = noSettings;
    rateScale = (float) (sampleRate / paperSampleRate);

    predelay.allocate (sampleRate * longestPredelaySeconds);
    bandwidth = {};

    for (size_t i = 0; i < diffusers.size(); ++i)
        diffusers[i].allocate (rateScale * diffuserDesigns[i].length);

    for (size_t i = 0; i < tank.size(); ++i)
    {
        const auto& design = tankDesigns[i];
        auto& half = tank[i] = {};

        half.swingingAllPass.allocate (rateScale * design.swingingAllPass, rateScale * excursion);
        // The output taps are read after a whole run has been written, so the ring must still hold
        // samples up to maxRunLength older than the line's own delay needs.
        half.firstDelay.allocate (rateScale * design.firstDelay, maxRunLength);
        half.secondAllPass.allocate (rateScale * design.secondAllPass, maxRunLength);
        half.secondDelay.allocate (rateScale * design.secondDelay, maxRunLength);
        half.phase = (float) -pi;
        half.phaseIncrement = (float) (2.0 * pi * design.swingHz / sampleRate);
    }
}

// Leaves now, the swing's phase and the settings as they are, so that processing can go on without
// another setParameters.
void PlateReverb::reset()
{
    const auto clear = [] (Line& line) { std::ranges::fill (line.ring, 0.0f); };

    clear (predelay);
    std::ranges::for_each (diffusers, clear);
    bandwidth.state = 0.0f;

    for (auto& half : tank)
    {
        for (auto* line : { &half.swingingAllPass, &half.firstDelay, &half.secondAllPass, &half.secondDelay })
            clear (*line);

        half.damping.state = half.output = 0.0f;
    }
}

// Looks through whole rings, beyond the present ends too, because a larger size or pre-delay could
// bring those samples back. A NaN is never less than the level and so counts as sound.
bool PlateReverb::holdsLessThan (float level) const
{
    const auto isQuiet = [level] (const Line& line)
    { return std::ranges::all_of (line.ring, [level] (float sample) { return std::abs (sample) < level; }); };

    if (! isQuiet (predelay) || ! std::ranges::all_of (diffusers, isQuiet) || ! (std::abs (bandwidth.state) < level))
        return false;

    return std::ranges::all_of (tank,
                                [&] (const TankHalf& half)
                                {
                                    return isQuiet (half.swingingAllPass) && isQuiet (half.firstDelay)
                                           && isQuiet (half.secondAllPass) && isQuiet (half.secondDelay)
                                           && std::abs (half.damping.state) < level && std::abs (half.output) < level;
                                });
}

void PlateReverb::setParameters (float size, float newDecay, float predelaySeconds, float lowpassHz, float dampingHz)
{
    const std::array settings { size, newDecay, predelaySeconds, lowpassHz, dampingHz };

    if (settings == applied)
        return;

    applied = settings;

    sizeScale = limit (size, 0.0f, 2.0f) * 0.5f;
    decay = limit (newDecay, 0.0f, 0.9999999f);
    // A decay of 0.2 gives 0.35; from a decay of 0.35 up it stays at 0.5.
    decayDiffusion = (float) limit (decay + 0.15, 0.25, 0.5);
    predelay.end = limit (predelaySeconds, 0.0f, longestPredelaySeconds) * sampleRate;
    bandwidth.setFrequency (lowpassHz, sampleRate);

    for (auto& half : tank)
    {
        half.damping.setFrequency (dampingHz, sampleRate);

        // The swinging all-pass is left out: circulate sets its end at each sample.
        for (auto* line : { &half.firstDelay, &half.secondAllPass, &half.secondDelay })
            line->end = line->length * sizeScale;
    }

    placeOutputTaps();
}

void PlateReverb::placeOutputTaps()
{
    const auto tap = [this] (float sign, const Line& line, float position)
    { return OutputTap { &line, rateScale * position * sizeScale, sign }; };

    // By reference, since the taps keep pointers to these lines in the plate itself.
    const auto& [a, b] = tank;

    leftTaps = { tap (+1, b.firstDelay, 266),   tap (+1, b.firstDelay, 2974), tap (-1, b.secondAllPass, 1913),
                 tap (+1, b.secondDelay, 1996), tap (-1, a.firstDelay, 1990), tap (-1, a.secondAllPass, 187),
                 tap (-1, a.secondDelay, 1066) };

    rightTaps = { tap (+1, a.firstDelay, 353),   tap (+1, a.firstDelay, 3627), tap (-1, a.secondAllPass, 1228),
                  tap (+1, a.secondDelay, 2673), tap (-1, b.firstDelay, 2111), tap (-1, b.secondAllPass, 335),
                  tap (-1, b.secondDelay, 121) };
}

inline float PlateReverb::diffuse (float input)
{
    auto signal = bandwidth.process (predelay.delay (now, input));

    for (size_t i = 0; i < diffusers.size(); ++i)
        signal = diffusers[i].allPass (now, signal, diffuserDesigns[i].coefficient);

    return signal;
}

// decay is applied here and again where the output enters the other half, so a full trip round
// both halves multiplies by its fourth power: 0.5 leaves 0.0625.
inline void PlateReverb::circulate (TankHalf& half, float input)
{
    auto& swinging = half.swingingAllPass;
    swinging.end = swinging.length * sizeScale - rateScale * excursion * sizeScale * half.nextSwing();

    const auto delayed = half.firstDelay.delay (now, swinging.allPass (now, input, -0.7f));
    const auto damped = half.damping.process (delayed) * decay;
    half.output = half.secondDelay.delay (now, half.secondAllPass.allPass (now, damped, decayDiffusion));
}

/** Reads each tap for all of the run that has just gone by, in stretches that lie side by side in its ring. */
void PlateReverb::addTaps (const OutputTaps& taps, std::span<float> output) const
{
    for (const auto& [line, place, sign] : taps)
    {
        const auto oldest = now - (unsigned) output.size() - 1 - place.whole;
        // Interpolation as two weighted sums: a sign of -1 and a fraction of 0.25 give -0.25 for
        // the older samples and -0.75 for the newer.
        const auto olderGain = sign * place.fraction, newerGain = sign - olderGain;

        const auto add = [&, line = line] (unsigned from, float gain)
        {
            const auto stretch = std::span (line->ring).subspan (from & line->mask);
            // In a ring of 256, a run of 128 from index 200 takes 56 samples up to the end and 72
            // from the start.
            const auto beforeWrap = std::min (stretch.size(), output.size());

            juce::FloatVectorOperations::addWithMultiply (output.data(), stretch.data(), gain, beforeWrap);
            juce::FloatVectorOperations::addWithMultiply (output.data() + beforeWrap, line->ring.data(), gain,
                                                          output.size() - beforeWrap);
        };

        add (oldest, olderGain);
        add (oldest + 1, newerGain);
    }
}

void PlateReverb::processRun (std::span<Frame> frames)
{
    auto& [a, b] = tank;

    for (const auto& frame : frames)
    {
        const auto diffused = diffuse (frame.left + frame.right);
        // Both inputs are taken before either half moves, so that b gets a's output of the sample
        // before, just as a gets b's.
        const auto intoA = diffused + decay * b.output;
        const auto intoB = diffused + decay * a.output;

        circulate (a, intoA);
        circulate (b, intoB);
        ++now;
    }

    std::array<float, maxRunLength> left {}, right {};
    addTaps (leftTaps, std::span (left).first (frames.size()));
    addTaps (rightTaps, std::span (right).first (frames.size()));

    for (size_t i = 0; i < frames.size(); ++i)
        frames[i] = { left[i], right[i] };
}

void PlateReverb::process (std::span<Frame> frames)
{
    // The rings' headroom and the arrays in processRun allow for maxRunLength frames at most, so
    // 300 frames go as 128, 128 and 44.
    for (size_t start = 0; start < frames.size(); start += maxRunLength)
        processRun (frames.subspan (start, std::min (maxRunLength, frames.size() - start)));
}
} // namespace zv
