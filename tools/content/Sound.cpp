/*
 * Implements the chained treatments of a sound, which change its channels in place and return the
 * same object. Those that work value by value go through transform, while mixing, reverberation
 * and looping handle the channels directly. Channels are expected to be equally long, and lengths
 * in seconds become frames through framesIn.
 */
#include "Sound.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>

namespace zv::content
{
Sound::Sound (Signal mono) : channels { std::move (mono) } {}

Sound::Sound (Signal left, Signal right) : channels { std::move (left), std::move (right) } {}

Sound Sound::stereoSilence (double seconds)
{
    return { Signal (framesIn (seconds)), Signal (framesIn (seconds)) };
}

/** Each channel gets a copy of the function, and so a state of its own. */
template <typename Function>
Sound& Sound::transform (const Function& nextValue)
{
    for (auto& channel : channels)
    {
        auto function = nextValue;

        for (auto& value : channel)
            value = function (value);
    }

    return *this;
}

Sound& Sound::add (const Sound& other, double atSeconds, double gain, double pan)
{
    const auto start = framesIn (atSeconds);

    for (size_t side = 0; side < channels.size(); ++side)
    {
        // For a mono source front and back are the same channel, so it feeds both sides. A mono
        // target takes only the first channel of a stereo source.
        const auto& source = side == 0 ? other.channels.front() : other.channels.back();
        // The squares of the two side gains always sum to 2 * gain * gain, so panning keeps the
        // power: the centre gives 1 and 1, hard right gives 0 and 1.41.
        const auto sideGain = gain * std::sqrt (side == 0 ? 1.0 - pan : 1.0 + pan);
        auto& target = channels[side];

        // Grows the channel when the other sound ends later, and never shortens it.
        target.resize (std::max (target.size(), start + source.size()));

        for (size_t i = 0; i < source.size(); ++i)
            target[start + i] += sideGain * source[i];
    }

    return *this;
}

Sound& Sound::saturate (double drive)
{
    // Scaling to full scale first makes the drive act alike on quiet and loud sounds. The new peak
    // is tanh (drive), about 0.76 for a drive of 1.
    return peakAt (0.0).transform ([drive] (double x) { return std::tanh (drive * x); });
}

Sound& Sound::lowPass (double hz)
{
    return transform ([hz, filter = Filter()] (double x) mutable { return filter.lowPass (x, hz); });
}

Sound& Sound::highPass (double hz)
{
    return transform ([hz, filter = Filter()] (double x) mutable { return filter.highPass (x, hz); });
}

Sound& Sound::inRoom (double size, double level)
{
    if (channels.size() == 1)
        channels.push_back (channels.front());

    juce::Reverb reverb;
    // The dry level, the fourth value, is 0 because the loop adds the reverberation to the
    // original, which stays in double precision.
    reverb.setParameters ({ (float) size, 0.4f, (float) level, 0.0f, 1.0f, 0.0f });
    reverb.setSampleRate (sampleRate);

    for (size_t i = 0; i < channels[0].size(); ++i)
    {
        auto left = (float) channels[0][i], right = (float) channels[1][i];
        reverb.processStereo (&left, &right, 1);
        channels[0][i] += left;
        channels[1][i] += right;
    }

    return *this;
}

Sound& Sound::fadeIn (double seconds)
{
    return transform ([seconds, frame = 0.0] (double x) mutable { return x * rise (frame++ / sampleRate, seconds); });
}

Sound& Sound::fadeOut (double seconds)
{
    // The counter is lowered before use, so the last frame is at time 0 of the rise.
    return transform ([seconds, framesLeft = (double) channels[0].size()] (double x) mutable
                      { return x * rise (--framesLeft / sampleRate, seconds); });
}

Sound& Sound::wrapAround (double seconds)
{
    const auto length = framesIn (seconds);

    for (auto& channel : channels)
    {
        // The modulo folds a long tail several times: with a length of 4, frames 4 and 8 both land
        // on frame 0. The length must be at least one frame.
        for (auto i = length; i < channel.size(); ++i)
            channel[i % length] += channel[i];

        channel.resize (length);
    }

    return *this;
}

Sound& Sound::crossfadeAround (double seconds)
{
    const auto length = framesIn (seconds);

    for (auto& channel : channels)
    {
        // The sound must not be shorter than the length, as this unsigned subtraction would wrap.
        const auto overlap = channel.size() - length;

        for (size_t i = 0; i < overlap; ++i)
        {
            // With a length of 100 and 120 frames, frame 0 becomes frame 100, which continues
            // frame 99 without a jump at the loop point. Halfway through the 20 frames both parts
            // weigh 0.71, which keeps the power of unrelated signals level.
            const auto angle = 0.5 * std::numbers::pi * (double) i / (double) overlap;
            channel[i] = std::sin (angle) * channel[i] + std::cos (angle) * channel[length + i];
        }

        channel.resize (length);
    }

    return *this;
}

Sound& Sound::peakAt (double decibels)
{
    auto peak = 0.0;

    for (const auto& channel : channels)
        for (const auto value : channel)
            peak = std::max (peak, std::abs (value));

    // One gain for all channels preserves the stereo balance: a peak of 2.0 brought to -6 dB is
    // scaled by about 0.25. At least one value must differ from 0, as the gain divides by the
    // peak.
    return transform ([gain = juce::Decibels::decibelsToGain (decibels) / peak] (double x) { return gain * x; });
}
} // namespace zv::content
