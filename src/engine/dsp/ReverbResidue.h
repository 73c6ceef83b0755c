#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace zv
{
/** The framework's reverb rounds what circulates in its combs to steps of about 7e-9, to keep it clear of subnormal
    numbers. That leaves a residue that never dies away, about 1e-6 / (1 - comb feedback) at its wet output; this is
    a level safely above it, under which a reverb of silence has rung out. None while frozen, which rings for ever.
*/
inline float reverbResidueLevel (const juce::Reverb::Parameters& settings)
{
    if (settings.freezeMode >= 0.5f)
        return 0.0f;

    const auto feedback = settings.roomSize * 0.28f + 0.7f; // as the reverb maps its room size
    return 2.0e-6f / (1.0f - feedback) * settings.wetLevel;
}
} // namespace zv
