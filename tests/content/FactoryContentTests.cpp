/*
 * Checks the built factory content: that its zip can be made again byte for byte, that its WAV
 * files have suitable levels, ends and tuning, and that its presets name existing rows. The sample
 * and preset tests gather their files with contentFiles() and inspect them in memory, while the
 * archive test runs the command line tool on a scratch copy. The content, the zip and the tool
 * must be built beforehand, and the built folder is read but not changed.
 */
#include "model/Identifiers.h"
#include "support/BuildPaths.h"
#include "support/Scratch.h"

#include <gtest/gtest.h>
#include <juce_audio_formats/juce_audio_formats.h>

#include <complex>

namespace zv::test
{
namespace
{
juce::Array<juce::File> contentFiles (const juce::String& folder, const juce::String& pattern)
{
    const auto files = builtContentFolder().getChildFile (folder).findChildFiles (juce::File::findFiles, true, pattern);
    // An empty list fails here, because a caller's loop over no files would pass without checking
    // anything.
    EXPECT_FALSE (files.isEmpty()) << folder;
    return files;
}

juce::AudioBuffer<float> readAudio (const juce::File& file)
{
    // The reader takes over the released stream, and the last argument has the stream deleted if
    // no reader can be made.
    const std::unique_ptr<juce::AudioFormatReader> reader (
        juce::WavAudioFormat().createReaderFor (file.createInputStream().release(), true));
    juce::AudioBuffer<float> audio ((int) reader->numChannels, (int) reader->lengthInSamples);

    reader->read (&audio, 0, audio.getNumSamples(), 0, true, true);
    return audio;
}

/** How strong a note, in semitones from middle C, is in the first half second. */
double strengthOf (const juce::AudioBuffer<float>& audio, double semitones)
{
    const auto radiansPerFrame = juce::MathConstants<double>::twoPi * 261.6256 * std::exp2 (semitones / 12.0) / 44100.0;
    std::complex<double> sum;

    // Correlates the first channel with a rotating phasor, like one bin of a Fourier transform.
    // The audio must hold at least 22050 frames.
    for (int i = 0; i < 22050; ++i)
        sum += (double) audio.getSample (0, i) * std::polar (1.0, radiansPerFrame * i);

    // A sine of amplitude 0.5 at the sought pitch sums to about 0.5 * 11025, so the division gives
    // back its amplitude.
    return std::abs (sum) / 11025.0;
}

TEST (FactoryContent, TheArchiveIsSmallAndComesOutTheSameAgain)
{
    const auto built = distFolder().getChildFile ("Zentrova_Factory_Content.zip");
    const auto copy = scratchFolder().getChildFile ("copy"), again = scratchFolder().getChildFile ("again.zip");
    const auto tool = binFolder().getChildFile ("zentrova-content").getFullPathName();

    ASSERT_TRUE (builtContentFolder().copyDirectoryTo (copy) && copy.getChildFile ("Samples").deleteRecursively());

    // The samples must be made before the archive, which packs the folder they are written to.
    for (const auto& command : { juce::StringArray (tool, "samples", copy.getChildFile ("Samples").getFullPathName()),
                                 juce::StringArray (tool, "archive", copy.getFullPathName(), again.getFullPathName()) })
    {
        juce::ChildProcess process;
        ASSERT_TRUE (process.start (command));
        // Reading to the end of the output also waits for the tool, so the second command finds
        // finished samples. Output of any kind counts as a failure.
        EXPECT_EQ (process.readAllProcessOutput(), "");
    }

    EXPECT_TRUE (again.hasIdenticalContentTo (built));
    EXPECT_LT (built.getSize(), 15'000'000);
}

TEST (FactoryContent, SamplesAreLevelledAndHaveNoClickAtTheirEnds)
{
    for (const auto& file : contentFiles ("Samples", "*.wav"))
    {
        SCOPED_TRACE (file.getFileName());
        const auto audio = readAudio (file);
        const auto length = audio.getNumSamples();
        const auto peak = audio.getMagnitude (0, length);
        const auto folder = file.getParentDirectory().getFileName();
        // Repeating files must join end to start, others must begin and end near zero. Ends of 0.2
        // and 0.21 pass in a loop, with a step of 0.01, but fail elsewhere with a sum of 0.41.
        const auto repeats = folder == "Loops" || folder == "Textures";

        EXPECT_TRUE (file.getFileName() == "Silence.wav" ? peak == 0.0f : peak > 0.25f && peak < 0.75f) << peak;

        for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        {
            const auto first = audio.getSample (channel, 0), last = audio.getSample (channel, length - 1);
            EXPECT_LT (repeats ? std::abs (first - last) : std::abs (first) + std::abs (last),
                       repeats ? 0.03f : 0.002f);
        }
    }
}

TEST (FactoryContent, PitchedSamplesAreTunedToC)
{
    for (const auto* folder : { "Samples/Bass", "Samples/Tones" })
    {
        for (const auto& file : contentFiles (folder, "*.wav"))
        {
            const auto audio = readAudio (file);
            // A pitch counts as tuned if it is stronger than its neighbours 0.2 semitones away.
            // The floor of 0.02 keeps faint noise from passing.
            const auto isTunedTo = [&] (double c)
            {
                const auto strength = strengthOf (audio, c);
                return strength > 0.02 && strength > strengthOf (audio, c - 0.2)
                       && strength > strengthOf (audio, c + 0.2);
            };

            EXPECT_TRUE (isTunedTo (-24.0) || isTunedTo (0.0) || isTunedTo (12.0)) << file.getFileName();
        }
    }
}

TEST (FactoryContent, PresetsPointOnlyAtRowsThatExist)
{
    for (const auto& file : contentFiles ("Presets", "*.xml"))
    {
        const auto preset = juce::parseXML (file);
        ASSERT_NE (preset, nullptr) << file.getFileName();

        for (const auto* list : preset->getChildIterator())
        {
            // The list element can hold rules just as its rows can, so it is checked along with
            // them.
            std::vector<const juce::XmlElement*> ruleHolders { list };

            for (const auto* row : list->getChildIterator())
                ruleHolders.push_back (row);

            // A missing attribute yields no tokens and passes, while "a,b" asks for two rows, both
            // in this same list.
            for (const auto* holder : ruleHolders)
                for (const auto& name : { IDs::step_choice, IDs::random_start, IDs::random_end, IDs::random_choices })
                    for (const auto& id : juce::StringArray::fromTokens (holder->getStringAttribute (name), ",", {}))
                        EXPECT_NE (list->getChildByAttribute (IDs::row_id, id), nullptr)
                            << file.getFileName() << ": " << id;
        }
    }
}
} // namespace
} // namespace zv::test
