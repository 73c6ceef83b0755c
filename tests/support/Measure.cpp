/*
 * Turns rendered audio into plain numbers that a test can compare. channelOf cuts a view out of a
 * buffer without copying, so the buffer must outlive it, and the functions on samples read such
 * views. Levels and sounding length both start from the click times, so one threshold decides for
 * all three what counts as silent.
 */
#include "support/Measure.h"

#include <complex>

namespace zv::test
{
Samples channelOf (const Audio& audio, int channel, int start, int end)
{
    return { audio.getReadPointer (channel) + start, (size_t) ((end < 0 ? audio.getNumSamples() : end) - start) };
}

std::vector<int> clickTimes (Samples samples)
{
    std::vector<int> times;

    for (size_t i = 0; i < samples.size(); ++i)
        if (std::abs (samples[i]) > 1.0e-5f)
            times.push_back ((int) i);

    return times;
}

std::vector<int> clickLevels (Samples samples)
{
    auto levels = clickTimes (samples);

    for (auto& value : levels)
        value = juce::roundToInt (100.0f * samples[(size_t) value]);

    return levels;
}

int soundingLength (Samples samples)
{
    const auto times = clickTimes (samples);
    return times.empty() ? 0 : times.back() + 1;
}

double amplitudeAt (Samples samples, double cyclesPerSample)
{
    std::complex<double> sum;

    for (size_t i = 0; i < samples.size(); ++i)
        sum +=
            (double) samples[i] * std::polar (1.0, juce::MathConstants<double>::twoPi * cyclesPerSample * (double) i);

    // A sine of amplitude A over N samples and whole cycles sums to A * N / 2, hence the factor of
    // 2.
    return 2.0 * std::abs (sum) / (double) samples.size();
}

double frequencyOf (Samples samples)
{
    std::vector<double> crossings;

    // The crossing is placed between the two samples by a straight line: -0.1 at 4 and 0.3 at 5
    // give 5 - 0.3 / 0.4 = 4.25.
    for (size_t i = 1; i < samples.size(); ++i)
        if (samples[i - 1] < 0.0f && samples[i] >= 0.0f)
            crossings.push_back ((double) i - samples[i] / (samples[i] - samples[i - 1]));

    return crossings.size() < 2 ? 0.0 : (double) (crossings.size() - 1) / (crossings.back() - crossings.front());
}

float peakOf (const Audio& audio)
{
    auto peak = 0.0f;

    // std::max would drop a NaN here, while infinity stays the largest to the end.
    for (const auto channel : { 0, 1 })
        for (const auto sample : channelOf (audio, channel))
            peak = std::isnan (sample) ? std::numeric_limits<float>::infinity() : std::max (peak, std::abs (sample));

    return peak;
}

float largestDifference (const Audio& a, const Audio& b)
{
    auto difference = a;

    for (const auto channel : { 0, 1 })
        difference.addFrom (channel, 0, b, channel, 0, b.getNumSamples(), -1.0f);

    return peakOf (difference);
}
} // namespace zv::test
