#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <span>
#include <vector>

/** Measuring rendered audio. */
namespace zv::test
{
using Audio = juce::AudioBuffer<float>;
using Samples = std::span<const float>;

/** The samples of one channel from start up to end, or up to the buffer's end. */
Samples channelOf (const Audio&, int channel = 0, int start = 0, int end = -1);

/** The places of the samples that are not silent, and their values in hundredths. */
std::vector<int> clickTimes (Samples);
std::vector<int> clickLevels (Samples);

/** One more than the place of the last sample that is not silent. */
int soundingLength (Samples);

/** The amplitude of the sine wave of that frequency, in cycles per sample, within the samples. */
double amplitudeAt (Samples, double cyclesPerSample);

/** In cycles per sample, from the rising zero crossings. */
double frequencyOf (Samples);

/** Over both channels; infinite when a sample is not a number. */
float peakOf (const Audio&);
float largestDifference (const Audio&, const Audio&);
} // namespace zv::test
