#include "modules/ModuleTest.h"
#include "support/BenchmarkSongs.h"
#include "support/FactoryPresets.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <iostream>

/*  Every factory preset and every song of the benchmark, rendered through the built module, against a stored render.
    The engine may change how it computes, but not what it sounds like: each render stays within -80 dB of its peak.

    scripts/references renders them all again and stores them in place of the old ones, which is only right on a
    checkout whose sound is the one to keep. The random follow rules, the random LFO shape and the random arpeggio are
    each set to a rule that does not draw, so that the renders repeat; everything else plays as the preset has it.
*/
namespace zv::test
{
namespace
{
constexpr double referenceRate = 48000.0;
constexpr auto writeVariable = "ZENTROVA_WRITE_REFERENCES";
const auto toleranceDb = -80.0f;
constexpr float storedGain = 0.125f; // the renders go past full scale, which a FLAC file cannot hold

juce::File referenceFolder()
{
    return sourceFolder().getChildFile ("tests/modules/references");
}

bool isWritingReferences()
{
    return juce::SystemStats::getEnvironmentVariable (writeVariable, {}).isNotEmpty();
}

/** Random follow rules move on to the next row instead, which every list can do. */
void pinRandomRules (juce::XmlElement& element)
{
    const auto rule = (FollowRule) element.getIntAttribute ("follow_rule", (int) FollowRule::next);

    if (rule == FollowRule::randomRange || rule == FollowRule::randomChoice)
        element.setAttribute ("follow_rule", (int) FollowRule::next);

    for (auto* child : element.getChildIterator())
        pinRandomRules (*child);
}

void pinRandomness (juce::XmlElement& state)
{
    pinRandomRules (state);

    for (auto* parameter : state.getChildWithTagNameIterator ("PARAM"))
    {
        const auto id = parameter->getStringAttribute ("id");
        const auto value = parameter->getIntAttribute ("value");

        if (id.endsWith ("_shape") && value == 4) // random becomes a ramp
            parameter->setAttribute ("value", 3);
        else if (id == "arp_mode" && value == 5) // random becomes up
            parameter->setAttribute ("value", 1);
    }
}

struct ReferenceCase
{
    juce::String name;
    std::unique_ptr<juce::XmlElement> state;
    juce::MidiBuffer midi;
    double seconds = 2.0;
    int blockSize = 512;
};

std::vector<ReferenceCase> referenceCases()
{
    std::vector<ReferenceCase> cases;

    for (const auto& file : factoryPresetFiles())
    {
        auto state = juce::parseXML (file);
        pinRandomness (*state);
        cases.push_back ({ file.getParentDirectory().getFileName() + " - " + file.getFileNameWithoutExtension(),
                           std::move (state), host::heldNote (60) });
    }

    const std::pair<const char*, Song> songs[] { { "Benchmark - plain", fullPolyphony() },
                                                 { "Benchmark - envelopes", fullPolyphonyWithEnvelopes() },
                                                 { "Benchmark - modulated", fullPolyphonyModulated() } };

    for (const auto& [name, song] : songs)
        cases.push_back ({ name, juce::parseXML (song.toXml()), toMidi (thirtyOneNotes()), 1.5, 128 });

    return cases;
}

juce::AudioBuffer<float> render (const ReferenceCase& referenceCase)
{
    const auto plugin = host::Plugin::load (moduleFile ("vst3"));
    plugin->setState (host::stateFromXml (*referenceCase.state));

    host::Playback playback (*plugin, { referenceRate, referenceCase.blockSize });
    return playback.render (playback.toSamples (referenceCase.seconds), referenceCase.midi);
}

juce::File referenceFile (const ReferenceCase& referenceCase)
{
    return referenceFolder().getChildFile (referenceCase.name + ".flac");
}

void write (const juce::File& file, const juce::AudioBuffer<float>& audio)
{
    file.getParentDirectory().createDirectory();
    file.deleteFile();

    juce::FlacAudioFormat flac;
    std::unique_ptr<juce::OutputStream> stream = file.createOutputStream();
    ASSERT_NE (stream, nullptr) << file.getFullPathName();

    const std::unique_ptr<juce::AudioFormatWriter> writer (
        flac.createWriterFor (stream.get(), referenceRate, 2, 24, {}, 8));
    ASSERT_NE (writer, nullptr);
    stream.release(); // the writer owns it now

    auto stored = audio;
    stored.applyGain (storedGain);
    ASSERT_TRUE (writer->writeFromAudioSampleBuffer (stored, 0, stored.getNumSamples()));
}

juce::AudioBuffer<float> read (const juce::File& file)
{
    juce::FlacAudioFormat flac;
    const std::unique_ptr<juce::AudioFormatReader> reader (
        flac.createReaderFor (file.createInputStream().release(), true));

    if (reader == nullptr)
        return {};

    juce::AudioBuffer<float> audio (2, (int) reader->lengthInSamples);
    reader->read (&audio, 0, audio.getNumSamples(), 0, true, true);
    audio.applyGain (1.0f / storedGain);
    return audio;
}

/** The largest difference between the two, in decibels below the reference's peak, and where it falls. */
std::pair<float, int> worstDifference (const juce::AudioBuffer<float>& audio, const juce::AudioBuffer<float>& reference)
{
    auto worst = 0.0f;
    auto worstSample = 0;

    for (const auto channel : { 0, 1 })
        for (int i = 0; i < reference.getNumSamples(); ++i)
            if (const auto difference = std::abs (audio.getSample (channel, i) - reference.getSample (channel, i));
                ! (difference <= worst))
            {
                worst = difference;
                worstSample = i;
            }

    const auto peak = reference.getMagnitude (0, reference.getNumSamples());
    return { juce::Decibels::gainToDecibels (worst / peak, -200.0f), worstSample };
}

TEST (ReferenceRenders, SoundAsTheyDid)
{
    installFactoryContent();
    const auto cases = referenceCases();
    EXPECT_GE (cases.size(), 15u);

    for (const auto& referenceCase : cases)
    {
        SCOPED_TRACE (referenceCase.name);
        const auto audio = render (referenceCase);

        if (isWritingReferences())
        {
            write (referenceFile (referenceCase), audio);
            continue;
        }

        const auto reference = read (referenceFile (referenceCase));
        ASSERT_EQ (reference.getNumSamples(), audio.getNumSamples())
            << "no reference of that length: " << referenceFile (referenceCase).getFullPathName();
        ASSERT_GT (reference.getMagnitude (0, reference.getNumSamples()), 0.01f) << "the reference is silent";

        const auto [decibels, sample] = worstDifference (audio, reference);
        EXPECT_LE (decibels, toleranceDb) << "at sample " << sample;
        std::cout << referenceCase.name << ": " << decibels << " dB at most, at sample " << sample << std::endl;
    }
}
} // namespace
} // namespace zv::test
