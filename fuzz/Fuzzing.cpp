/*
 * Gives the fuzzing programs one JUCE session, a scratch folder and a shared instrument. start()
 * has to come first, since scratchFolder() and writeInput() use the folder that it makes.
 * releaseAtExit() keeps a function and registers finish(), which runs it, shuts JUCE down and
 * deletes the folder. fail() aborts, which skips finish() and leaves the folder on disk.
 */
#include "Fuzzing.h"

#include "plugin/StateXml.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

namespace zv::fuzz
{
namespace
{
juce::File scratch;
std::function<void()> releaseKept;

/** The framework's failed assertions are told once each: some readers assert on every damaged input. */
class OncePerMessage final : public juce::Logger
{
    void logMessage (const juce::String& message) override
    {
        // insert() reports true only for a text that is new to the set, so a repeat prints
        // nothing.
        if (told.insert (message.toStdString()).second)
            std::fprintf (stderr, "%s (told once)\n", message.toRawUTF8());
    }

    std::set<std::string> told;
};

OncePerMessage logger;

/** The framework's leak reports and the sanitizer's look at what is left when the program ends. */
void finish()
{
    // What the program keeps may need the framework for its destructor, so it goes first.
    if (releaseKept)
        releaseKept();

    juce::shutdownJuce_GUI();
    juce::Logger::setCurrentLogger (nullptr);
    scratch.deleteRecursively();
}

void point (const char* variable, const char* folder)
{
    const auto path = scratch.getChildFile (folder);
    path.createDirectory();
    // The 1 replaces a value that the user's environment already has.
    setenv (variable, path.getFullPathName().toRawUTF8(), 1);
}
} // namespace

void start()
{
    // A scratch path that is no longer the default one means an earlier call did the work.
    if (scratch != juce::File())
        return;

    scratch = juce::File::getSpecialLocation (juce::File::tempDirectory)
                  .getChildFile ("zentrova-fuzz-" + juce::Uuid().toString().substring (0, 8));
    scratch.createDirectory();

    // Set before the framework starts, so that its folder lookups find these values.
    point ("XDG_CONFIG_HOME", "home/config");
    point ("XDG_DATA_HOME", "home/data");

    juce::Logger::setCurrentLogger (&logger);
    juce::initialiseJuce_GUI();
    juce::MessageManager::getInstance()->setCurrentThreadAsMessageThread();
}

void releaseAtExit (std::function<void()> release)
{
    // Registered after the framework's own statics were made, so it runs before they go.
    releaseKept = std::move (release);
    // atexit() takes a function without arguments, so the release waits in releaseKept. That holds
    // one function: call this once per program.
    std::atexit (finish);
}

Instrument& Instrument::shared()
{
    static Instrument* instrument = nullptr;

    if (instrument == nullptr)
    {
        start();
        instrument = new Instrument();
        releaseAtExit ([] { delete instrument; });
    }

    return *instrument;
}

juce::File scratchFolder()
{
    return scratch;
}

juce::File writeInput (const std::uint8_t* data, std::size_t size, const juce::String& fileName)
{
    const auto file = scratch.getChildFile (fileName);

    // An empty input makes replaceWithData() delete the file and report success, so the returned
    // path then names no file.
    if (! file.replaceWithData (data, size))
        fail ("the scratch folder takes the input");

    return file;
}

void deliverMessagesNow()
{
    static int inputs = 0;

    // Calls 16, 32, 48 and so on run the loop for a millisecond; messages wait until then.
    if (++inputs % 16 == 0)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
}

void fail (std::string_view promise)
{
    std::fprintf (stderr, "\nBroken: %.*s\n", (int) promise.size(), promise.data());
    std::abort();
}

//==============================================================================
Instrument::Instrument()
{
    processor.setPlayHead (&transport);
    processor.setRateAndBufferSizeDetails (48000.0, block.getNumSamples());
    processor.prepareToPlay (48000.0, block.getNumSamples());
}

void Instrument::play()
{
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 48 + noteNumber, (juce::uint8) 100), 0);
    midi.addEvent (juce::MidiMessage::noteOff (1, 48 + noteNumber), block.getNumSamples() / 2);
    // From 0 this gives 5, 10, 15, 20, then 25 % 24 = 1. As 5 and 24 share no factor, all notes
    // from 48 to 71 come up.
    noteNumber = (noteNumber + 5) % 24;

    processor.processBlock (block, midi);

    for (int channel = 0; channel < block.getNumChannels(); ++channel)
        for (int i = 0; i < block.getNumSamples(); ++i)
            if (! std::isfinite (block.getSample (channel, i)))
                fail ("the instrument plays finite samples");
}

void Instrument::checkSavedStateReadsBack()
{
    juce::MemoryBlock saved;
    processor.getStateInformation (saved);

    if (stateXml::parseHostData (saved.getData(), (int) saved.getSize()) == nullptr)
        fail ("a state that the instrument saves reads back");
}

juce::Optional<juce::AudioPlayHead::PositionInfo> Instrument::Transport::getPosition() const
{
    PositionInfo position;
    position.setBpm (120.0);
    position.setIsPlaying (false);
    return position;
}
} // namespace zv::fuzz
