#pragma once

#include <juce_core/juce_core.h>

#include <cmath>

namespace zv
{
/** The gain of a fade to silence along half a cosine, which sets out and lands without a bend that would click: 1
    with the whole fade still to come, 0 with none of it left. Any thread.
*/
inline float fadeOutGain (int samplesLeft, int fadeSamples)
{
    const auto phase = juce::MathConstants<double>::pi * samplesLeft / fadeSamples;
    return (float) (0.5 - 0.5 * std::cos (phase));
}
} // namespace zv
