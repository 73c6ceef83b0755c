/*
 * A command-line program that loads a plug-in, optionally sets a preset, and then lists its
 * parameters or plays a note through it. Playing runs either offline, as fast as blocks render, or
 * live beside the editor's window until time runs out or the window is closed. Both ways hand each
 * block to one listener, which tracks the peak and fills the recording.
 */
#include "host/AudioThread.h"
#include "host/EditorWindow.h"
#include "host/Error.h"
#include "host/Options.h"
#include "host/Recording.h"
#include "host/States.h"

#include <iostream>

namespace zv::host
{
namespace
{
constexpr double defaultSeconds = 4.0;

void runMessagesFor (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

void listParameters (const Plugin& plugin)
{
    int index = 0;

    for (const auto& parameter : plugin.getParameters())
    {
        // Parameter values run from 0 to 1, so the texts at both ends show the range in the
        // plug-in's own units.
        const auto range = plugin.getText (index, 0.0f) + " to " + plugin.getText (index, 1.0f);

        std::cout << juce::String (index + 1).paddedLeft (' ', 2) << "  " << parameter.name.paddedRight (' ', 32)
                  << range.paddedRight (' ', 26) << "default " << plugin.getText (index, parameter.defaultValue)
                  << '\n';
        ++index;
    }
}

void playOffline (Playback& playback, const Options& options, const AudioThread::Listener& listener)
{
    auto midi = heldNote (options.note);

    // The last block may be shorter: 176400 samples in blocks of 512 make 344 full blocks and one
    // of 272.
    for (auto left = playback.toSamples (options.seconds.value_or (defaultSeconds)); left > 0;
         left -= options.audio.blockSize)
    {
        listener (playback.render (std::min (left, options.audio.blockSize), midi));
        // The note's events belong to the first block only; left in place, they would be sent
        // again with every block.
        midi.clear();
    }
}

void playLive (Playback& playback, const Options& options, const AudioThread::Listener& listener,
               const EditorWindow& window)
{
    // Lives only in this function, so it is gone before play() finishes the recording and prints
    // the peak.
    const AudioThread audio (playback, heldNote (options.note), listener);

    // Without a given length this is never true, and only closing the window ends the loop.
    const auto isOver = [&]
    { return options.seconds.has_value() && audio.getNumSamplesRendered() >= playback.toSamples (*options.seconds); };

    while (! isOver() && ! window.wasDismissed())
        runMessagesFor (10);
}

void writePicture (const EditorWindow& window, const juce::File& file)
{
    // The editor fills in waveforms and playing rows from its timers, some frames after it first appears.
    constexpr int settlingMs = 700;

    // This picture is thrown away; the call just waits for the first drawing, so that the settling
    // time starts from there.
    window.takePicture();
    runMessagesFor (settlingMs);

    juce::MemoryOutputStream png;

    if (! juce::PNGImageFormat().writeImageToStream (window.takePicture(), png) || file.isDirectory()
        || ! file.getParentDirectory().isDirectory() || ! file.replaceWithData (png.getData(), png.getDataSize()))
        throw Error ("cannot write " + file.getFullPathName());
}

void play (Plugin& plugin, const Options& options)
{
    std::optional<Recording> recording;

    if (options.audioFile.has_value())
        recording.emplace (*options.audioFile, options.audio.sampleRate);

    auto peak = 0.0f;

    // Captures peak and recording by reference, so both are declared before it and outlive the
    // playback.
    const auto listener = [&] (const juce::AudioBuffer<float>& block)
    {
        peak = std::max (peak, block.getMagnitude (0, block.getNumSamples()));

        if (recording.has_value())
            recording->add (block);
    };

    Playback playback (plugin, options.audio);
    playback.transport.bpm = options.bpm;

    // Exists when the editor is shown or pictured, which is what makes both uses of *window below
    // valid.
    const auto window = options.show || options.pictureFile ? std::make_unique<EditorWindow> (plugin) : nullptr;

    if (options.show)
        playLive (playback, options, listener, *window);
    else
        playOffline (playback, options, listener);

    if (recording.has_value())
        recording->finish();

    if (options.pictureFile.has_value())
        writePicture (*window, *options.pictureFile);

    std::cout << "Played note " << options.note << " for "
              << juce::String (static_cast<double> (playback.transport.positionSamples) / options.audio.sampleRate, 2)
              << " s; peak " << juce::Decibels::toString (juce::Decibels::gainToDecibels (peak), 1) << '\n';
}

void run (const Options& options)
{
    // Answered before JUCE starts or a module loads, so help needs neither.
    if (options.help)
    {
        std::cout << Options::helpText;
        return;
    }

    // Declared before the plug-in, so JUCE shuts down only after the plug-in is destroyed.
    const juce::ScopedJuceInitialiser_GUI framework;
    const auto plugin = Plugin::load (options.module);

    if (options.preset.has_value())
        plugin->setState (stateFromPreset (*options.preset));

    if (options.listParameters)
        listParameters (*plugin);

    // Listing alone plays nothing, but combined with an audio file, a picture or the window it
    // does both.
    if (! options.listParameters || options.audioFile || options.pictureFile || options.show)
        play (*plugin, options);
}
} // namespace
} // namespace zv::host

int main (int argc, char** argv)
{
    try
    {
        juce::StringArray arguments;

        // Starts at 1 to leave out the program's own name.
        for (int i = 1; i < argc; ++i)
            arguments.add (juce::String::fromUTF8 (argv[i]));

        zv::host::run (zv::host::Options::parse (arguments));
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::cerr << "zentrova-host: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
