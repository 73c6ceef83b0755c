#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** Small states to play through a module, and what to ask of the result. Their samples go into the scratch folder. */
namespace zv::test
{
/** A click of 64 frames at 48 kHz on every sixteenth note, with nothing else switched on. */
juce::String clickSong();

/** Two tones through the inserts, the filters and the three sends, with an LFO on the pan. Nothing in it is random. */
juce::String busySong();

/** The samples at which sound begins after silence. */
std::vector<int> onsetsOf (const juce::AudioBuffer<float>& audio);

float peakOf (const juce::AudioBuffer<float>& audio);
} // namespace zv::test
