/*
 * Runs the zentrova-host program as a child process and judges it as a user would, by its exit
 * code, its printed lines and the files it writes. runHost() does the running, and the text files
 * the program is given are made in the scratch folder. The HostProgram tests run once for each
 * module format, while the check of wrong arguments is independent of the format.
 */
#include "modules/ModuleTest.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace zv::test
{
namespace
{
struct Outcome
{
    juce::uint32 exitCode;
    juce::StringArray lines;
};

// Takes the arguments by value, as the program's own path is put in front of them.
Outcome runHost (juce::StringArray arguments)
{
    arguments.insert (0, binFolder().getChildFile ("zentrova-host").getFullPathName());

    juce::ChildProcess process;
    EXPECT_TRUE (process.start (arguments));

    // Reads to the end before waiting. A child whose output nobody takes can block on a full pipe
    // and never exit.
    const auto output = process.readAllProcessOutput();
    process.waitForProcessToFinish (-1);
    // The final line break is trimmed first, so that one printed line counts as one.
    return { process.getExitCode(), juce::StringArray::fromLines (output.trimEnd()) };
}

juce::String scratchPath (const char* name)
{
    return scratchFolder().getChildFile (name).getFullPathName();
}

juce::String writeText (const char* name, const juce::String& text)
{
    const juce::File file (scratchPath (name));
    // create() makes the parent folders as well, so a name may contain a path.
    EXPECT_TRUE (file.create() && file.replaceWithText (text));
    return file.getFullPathName();
}
} // namespace

using HostProgram = ModuleTest;
ZENTROVA_TEST_EACH_FORMAT (HostProgram);

TEST_P (HostProgram, PlaysABundleIntoAWavFileAndPicturesTheEditor)
{
    // The sample lies in the samples folder beside the preset, and the placeholder in the song has
    // to lead there.
    const auto song = Song().addSample ("{{preset_location}}/click.wav").toXml();
    const juce::File preset (writeText ("R&B.zvpreset/R&B.xml", song));
    ASSERT_TRUE (preset.getSiblingFile ("samples").createDirectory());
    ASSERT_TRUE (juce::File (clickFile (0.5f)).moveFileTo (preset.getSiblingFile ("samples/click.wav")));

    // The preset given is the bundle's folder, not the XML file inside it, and its name holds an
    // ampersand.
    const auto outcome = runHost ({ moduleFile (GetParam()).getFullPathName(), "--preset", scratchPath ("R&B.zvpreset"),
                                    "--seconds", "0.5", "--bpm", "100", "--rate", "32000", "--block", "100", "--out",
                                    scratchPath ("out.wav"), "--screenshot", scratchPath ("editor.png") });
    ASSERT_EQ (outcome.exitCode, 0u) << outcome.lines.joinIntoString ("\n");
    EXPECT_EQ (outcome.lines.size(), 1) << outcome.lines.joinIntoString ("\n");

    const std::unique_ptr<juce::AudioFormatReader> reader (
        juce::WavAudioFormat().createReaderFor (new juce::FileInputStream (scratchPath ("out.wav")), true));
    ASSERT_NE (reader, nullptr);
    // Half a second at 32 kHz.
    ASSERT_EQ (reader->lengthInSamples, 16000);

    juce::AudioBuffer<float> audio (2, 16000);
    reader->read (&audio, 0, 16000, 0, true, true);
    // A sixteenth at 100 BPM lasts 0.15 s, which is 4800 frames at 32 kHz.
    EXPECT_EQ (clicksOf (audio), (std::vector { 0, 4800, 9600, 14400 }));
    // A missing or unreadable picture loads as an empty image of width 0, so this fails for it
    // too.
    EXPECT_GT (juce::ImageFileFormat::loadFrom (juce::File (scratchPath ("editor.png"))).getWidth(), 300);
}

TEST_P (HostProgram, ListsTheParameters)
{
    const auto outcome = runHost ({ moduleFile (GetParam()).getFullPathName(), "--list-parameters" });

    EXPECT_EQ (outcome.exitCode, 0u);
    // One line for each parameter and nothing besides.
    EXPECT_EQ (outcome.lines.size(), 76);
    EXPECT_TRUE (outcome.lines[0].matchesWildcard ("*1 *Master Gain*-60.0dB to +12.0dB*default 0.0dB", false));
}

TEST (HostArguments, AreExplainedAndRefusedInOneLine)
{
    EXPECT_EQ (runHost ({ "--help" }).exitCode, 0u);

    const auto module = moduleFile ("clap").getFullPathName();
    const auto notes = writeText ("notes.txt", "<OtherSynth/>");

    // Each case pairs arguments with a part of the complaint they must cause. Some sit just past a
    // limit, such as note 128, and others would slip through a loose parser: "64k" begins with a
    // number, "nan" can be read as one, and "--show" is an option where a value belongs. The notes
    // file serves twice, as a module with the wrong ending and as a preset with the wrong content.
    const std::pair<juce::StringArray, const char*> cases[] {
        { {}, "no module given" },
        { { scratchPath ("missing.vst3") }, "there is no module" },
        { { notes }, "neither a .vst3 nor a .clap" },
        { { writeText ("text.clap", "text") }, "no CLAP plug-in" },
        { { writeText ("text.vst3", "text") }, "no VST3 plug-in" },
        { { module, module }, "only one module" },
        { { module, "--loud" }, "unknown option --loud" },
        { { module, "--out", "--show" }, "--out needs a value" },
        { { module, "--note", "128" }, "--note takes a whole number from 0 to 127" },
        { { module, "--block", "64k" }, "--block takes" },
        { { module, "--seconds", "nan" }, "--seconds takes" },
        { { module, "--preset", scratchPath ("missing.xml") }, "there is no preset" },
        { { module, "--preset", notes }, "not a Zentrova preset" },
        { { module, "--out", scratchPath ("missing/out.wav") }, "cannot write" },
        { { module, "--seconds", "0.1", "--screenshot", scratchPath ("missing/editor.png") }, "cannot write" },
    };

    for (const auto& [arguments, complaint] : cases)
    {
        const auto outcome = runHost (arguments);

        EXPECT_EQ (outcome.exitCode, 1u) << complaint;
        EXPECT_EQ (outcome.lines.size(), 1) << outcome.lines.joinIntoString ("\n");
        // Indexing past the end of a StringArray gives an empty string, so a run that printed
        // nothing fails here without a crash.
        EXPECT_TRUE (outcome.lines[0].contains (complaint)) << outcome.lines[0];
    }
}
} // namespace zv::test
