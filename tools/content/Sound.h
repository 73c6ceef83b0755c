#pragma once

#include "Synthesis.h"

namespace zv::content
{
/** Mono or stereo audio on its way to becoming a sample. The treatments change it and can be chained. */
class Sound
{
public:
    Sound (Signal mono);
    Sound (Signal left, Signal right);

    static Sound stereoSilence (double seconds);

    /** Mixes another sound in, growing to hold it. The pan runs from -1 to 1 and moves only within a stereo sound. */
    Sound& add (const Sound& other, double atSeconds = 0.0, double gain = 1.0, double pan = 0.0);

    /** Rounds off the peaks; a drive of 1 is gentle, 3 is crunchy. */
    Sound& saturate (double drive);

    Sound& lowPass (double hz);
    Sound& highPass (double hz);

    /** Makes the sound stereo and adds a reverberation, which ends where the sound does. Both values run to 1. */
    Sound& inRoom (double size, double level);

    Sound& fadeIn (double seconds);
    Sound& fadeOut (double seconds);

    /** Cuts to the length and lays what rang on over the start: for rhythms that repeat. */
    Sound& wrapAround (double seconds);

    /** Cuts to the length and fades from what followed into the start: for steady sounds that repeat. */
    Sound& crossfadeAround (double seconds);

    /** Scales to a highest peak, in decibels below full scale. */
    Sound& peakAt (double decibels);

    const std::vector<Signal>& getChannels() const { return channels; }

private:
    template <typename Function>
    Sound& transform (const Function& nextValue);

    std::vector<Signal> channels;
};
} // namespace zv::content
