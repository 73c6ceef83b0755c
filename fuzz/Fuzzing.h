#pragma once

#include "plugin/ZentrovaAudioProcessor.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

/** What the fuzzing programs share. Each program reads one kind of file through the code that users reach. */
namespace zv::fuzz
{
/** Starts the framework once, with empty settings and content folders of the program's own. */
void start();

/** Runs when the program ends normally, before the framework is shut down, to free what the program keeps. */
void releaseAtExit (std::function<void()> release);

/** A folder for this program's files, emptied when the program ends normally. */
juce::File scratchFolder();

/** Writes the input to a file in the scratch folder; the same name is used again by the next input. */
juce::File writeInput (const std::uint8_t* data, std::size_t size, const juce::String& fileName);

/** Delivers what the restores and loads have posted, as the host's message loop would, now and then. */
void deliverMessagesNow();

/** Ends the program as a crash does, so that the fuzzer keeps the input that broke a promise. */
[[noreturn]] void fail (std::string_view promise);

/** One instance, made once, that plays a note after every input, as a host would go on to do. */
class Instrument
{
public:
    Instrument();

    /** Starts the framework and makes the program's one instance, the first time; it lives as long as the program, as
        the host's instance would.
    */
    static Instrument& shared();

    ZentrovaAudioProcessor& get() { return processor; }

    /** A short block with a note in it, through the processor as a host calls it. */
    void play();

    /** What the instance saves must read back as a whole state: a saved song is never lost. */
    void checkSavedStateReadsBack();

private:
    struct Transport final : juce::AudioPlayHead
    {
        juce::Optional<PositionInfo> getPosition() const override;
    };

    ZentrovaAudioProcessor processor;
    Transport transport;
    juce::AudioBuffer<float> block { 2, 128 };
    int noteNumber = 0;
};
} // namespace zv::fuzz
