#pragma once

#include <juce_core/juce_core.h>

#include <map>
#include <vector>

namespace zv::test
{
/** A state to play, written as XML attributes: one text for each row or route, such as "length='4' play_mode='2'".

    The rows of a list get the ids 1, 2, 3... A row without attributes plays at full level, untransposed and dry.
*/
struct Song
{
    using Rows = std::vector<juce::String>;

    /** Appends a sample row. */
    Song& addSample (const juce::String& path, const juce::String& attributes = "length='4'");

    juce::String toXml() const;

    Rows samples, amplitudes { "" }, pitches { "" }, filters { "" }, effects { "" }, routes;
    juce::String sampleStartRule;
    std::map<juce::String, double> parameters; // by ID, in their own units
};

/** An attribute, with a space in front. */
juce::String attribute (const juce::String& name, const juce::var& value);

/** The rate of the files below. */
constexpr double songRate = 48000.0;

/** A file that is silent but for its first frame, so that every step shows as one sample of that level. */
juce::String clickFile (float level);

/** A file that rises from 0 by 1 / frames at each frame, so that the output tells the place being read. */
juce::String rampFile (int frames);

juce::String sineFile (double hz, int frames, double sampleRate = songRate);
juce::String noiseFile (int frames);
} // namespace zv::test
