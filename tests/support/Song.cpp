/*
 * Builds a song's state as XML text and writes the audio files that it can name. Rows are strings
 * of attributes, which attribute helps to put together, and toXml wraps them in their lists. Each
 * audio file gets a unique name, so that one does not overwrite another.
 */
#include "support/Song.h"

#include "support/AudioFiles.h"

namespace zv::test
{
namespace
{
juce::String listXml (const juce::String& tag, const Song::Rows& rows, const juce::String& ownAttributes = {})
{
    juce::String xml = "<" + tag + " " + ownAttributes + ">";

    // Rows are numbered from 1 in the order of the list, while destinations get no row_id.
    for (size_t i = 0; i < rows.size(); ++i)
        xml << (tag == "Modulation" ? "<Destination" : "<Row" + attribute ("row_id", (int) i + 1)) << " " << rows[i]
            << "/>";

    return xml + "</" + tag + ">";
}

juce::String uniqueName()
{
    return juce::Uuid().toString() + ".wav";
}
} // namespace

Song& Song::addSample (const juce::String& path, const juce::String& attributes)
{
    samples.push_back (attributes + attribute ("filename", path));
    return *this;
}

juce::String Song::toXml() const
{
    juce::String xml = "<Zentrova>";

    for (const auto& [id, value] : parameters)
        xml << "<PARAM" << attribute ("id", id) << attribute ("value", value) << "/>";

    return xml + listXml ("SampleList", samples, sampleStartRule) + listXml ("Modulation", routes)
           + listXml ("PitchList", pitches) + listXml ("FilterList", filters) + listXml ("EffectList", effects)
           + listXml ("AmplitudeList", amplitudes) + "</Zentrova>";
}

juce::String attribute (const juce::String& name, const juce::var& value)
{
    // The leading space lets calls be joined with a plain +. The value is not escaped, so it must
    // hold no apostrophe, ampersand or less-than sign.
    return " " + name + "='" + value.toString() + "'";
}

juce::String clickFile (float level)
{
    return writeWav (uniqueName(), 100, [level] (int frame) { return frame == 0 ? level : 0.0f; }, songRate);
}

juce::String rampFile (int frames)
{
    // Each value tells its frame: with 100 frames, 0.25 is frame 25, and the last value is 0.99.
    return writeWav (uniqueName(), frames, [frames] (int frame) { return (float) frame / (float) frames; }, songRate);
}

juce::String sineFile (double hz, int frames, double sampleRate)
{
    const auto step = juce::MathConstants<double>::twoPi * hz / sampleRate;
    return writeWav (uniqueName(), frames, [step] (int i) { return 0.25f * (float) std::sin (step * i); }, sampleRate);
}

juce::String noiseFile (int frames)
{
    // The fixed seed gives the same noise in every run.
    juce::Random random (1);
    return writeWav (uniqueName(), frames, [&] (int) { return 0.4f * random.nextFloat() - 0.2f; }, songRate);
}
} // namespace zv::test
