/*
 * Turns the command line into an Options value in one pass from left to right. Options::parse()
 * calls readArgument() until the reader is done; each call takes one word, and the reader hands
 * over the value too when that word is an option that needs one. The reader's position is the only
 * state that moves along, so a value must be fetched before the next word is read. The first fault
 * ends the parse with an Error, while a missing module can only be told once all the words have
 * been read.
 */
#include "host/Options.h"

#include "host/Error.h"

#include <charconv>

namespace zv::host
{
namespace
{
// A relative path counts from the working directory; an absolute one is taken as it is.
juce::File toFile (const juce::String& path)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile (path);
}

/** Hands out the arguments in order. */
class ArgumentReader
{
public:
    explicit ArgumentReader (const juce::StringArray& argumentsToRead) : arguments (argumentsToRead) {}

    bool isDone() const { return position == arguments.size(); }
    // Call only while isDone() is false: past the end, the position would no longer equal the
    // size, and the loop in parse() would not stop.
    juce::String next() { return arguments[position++]; }

    juce::File fileFor (const juce::String& option) { return toFile (valueFor (option)); }

    // The whole text must be a number within the limits, both included. For an int, "60" passes,
    // "60x" and "4.5" fail because parsing stops before the end, and "200" fails for a highest of
    // 127. The type follows from the limits that the caller passes.
    template <typename Number>
    Number numberFor (const juce::String& option, Number lowest, Number highest)
    {
        const auto text = valueFor (option).toStdString();
        const auto* end = text.data() + text.size();
        Number number {};

        if (const auto parsed = std::from_chars (text.data(), end, number);
            parsed.ec == std::errc {} && parsed.ptr == end && number >= lowest && number <= highest)
            return number;

        throw Error (option + " takes a " + (std::is_integral_v<Number> ? "whole " : "") + "number from "
                     + juce::String (lowest) + " to " + juce::String (highest) + ", not "
                     + juce::String (text).quoted());
    }

private:
    juce::String valueFor (const juce::String& option)
    {
        // Looks at the next word without taking it. Only two dashes mark a missing value, as in
        // "--preset --show"; "-5" goes through, so that numberFor() can answer with the range.
        if (isDone() || arguments[position].isEmpty() || arguments[position].startsWith ("--"))
            throw Error (option + " needs a value");

        return next();
    }

    // Only a reference, so the array must outlive the reader.
    const juce::StringArray& arguments;
    int position = 0;
};

// An option given twice keeps its last value, but a second module is an error. The test for a
// leading dash comes after the known options and before the module, so a mistyped option is not
// taken for a path.
void readArgument (ArgumentReader& reader, Options& options)
{
    const auto word = reader.next();

    if (word == "--help")
        options.help = true;
    else if (word == "--list-parameters")
        options.listParameters = true;
    else if (word == "--show")
        options.show = true;
    else if (word == "--preset")
        options.preset = reader.fileFor (word);
    else if (word == "--out")
        options.audioFile = reader.fileFor (word);
    else if (word == "--screenshot")
        options.pictureFile = reader.fileFor (word);
    else if (word == "--note")
        options.note = reader.numberFor (word, 0, 127);
    else if (word == "--seconds")
        options.seconds = reader.numberFor (word, 0.01, 3600.0);
    else if (word == "--bpm")
        options.bpm = reader.numberFor (word, 1.0, 999.0);
    else if (word == "--rate")
        options.audio.sampleRate = reader.numberFor (word, 8000, 384000);
    else if (word == "--block")
        options.audio.blockSize = reader.numberFor (word, 1, 65536);
    else if (word.startsWith ("-"))
        throw Error ("unknown option " + word + " (--help lists the options)");
    else if (options.module == juce::File())
        options.module = toFile (word);
    else
        throw Error ("only one module can be loaded, and " + word + " is a second");
}
} // namespace

// The defaults in this text are written by hand: keep them in step with the initial values in
// Options and Playback::Settings. The length has none there, as seconds stays empty unless the
// option is given.
const char* const Options::helpText = R"(Usage: zentrova-host MODULE [OPTION]...
Loads a built Zentrova.vst3 or Zentrova.clap as a DAW does, and holds one note.

  --list-parameters      print the parameters with their ranges and defaults
  --preset FILE          start from a preset: an XML file or a .zvpreset bundle
  --note N               the MIDI note to hold (60)
  --seconds S            how long to hold it (4; with --show, until the window is closed)
  --bpm B                the tempo (120)
  --rate HZ              the sample rate (48000)
  --block N              the block size in samples (512)
  --out FILE.wav         write what is played, as 32-bit floats
  --screenshot FILE.png  write a picture of the editor as it is when the note ends
  --show                 keep the editor open in a window while the note plays in real time
  --help                 print this text
)";

Options Options::parse (const juce::StringArray& arguments)
{
    Options options;

    for (ArgumentReader reader (arguments); ! reader.isDone();)
        readArgument (reader, options);

    // Asking for help excuses a missing module, though not a faulty argument, which has thrown
    // before this point.
    if (! options.help && options.module == juce::File())
        throw Error ("no module given (--help shows how)");

    return options;
}
} // namespace zv::host
