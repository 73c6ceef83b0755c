#pragma once

#include <juce_core/juce_core.h>

/** Reading and writing preset files. Any thread but the audio thread. */
namespace zv
{
/** The "*.xml" files directly inside a folder, sorted without regard to case. */
juce::Array<juce::File> findPresetFiles (const juce::File& folder);

/** A preset file's text, ready for loading: the samples of a bundle point into the "samples" folder beside it.
    Empty when the file cannot be read.
*/
juce::String readPresetText (const juce::File& file);

/** A state document as the text of a preset file. */
juce::String presetText (const juce::XmlElement& state);

/** False when it could not be written; an earlier file is then as it was. */
[[nodiscard]] bool writePresetFile (const juce::XmlElement& state, const juce::File& file);
} // namespace zv
