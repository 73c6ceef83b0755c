/*
 * Runs either the whole benchmark, printing one table row per result, or a single voice case whose
 * output is a count of voice-frames. Both ways share the display, JUCE, scratch home and factory
 * content set up first, and use the module from the distribution folder. Exit code 2 stands for a
 * wrong command line and 1 for a table run stopped by an exception; rows printed before that
 * remain.
 */
#include "bench/Cases.h"
#include "host/Display.h"
#include "support/BuildPaths.h"
#include "support/Scratch.h"
#include "support/ScratchHome.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>

namespace
{
void print (const zv::bench::Results& results)
{
    // The names bind to the fields of Result by position, so they must follow its declaration
    // order.
    for (const auto& [name, measured, target, isMet] : results)
        std::cout << "| " << name << " | " << measured << " | " << target << (isMet ? "" : " (MISSED)") << " |"
                  << std::endl;
}
} // namespace

/** Prints a Markdown table. A missed target is marked there, but only a benchmark that cannot run is a failure. */
int main (int argc, char** argv)
{
    using namespace zv::bench;

    const auto isVoiceCase = argc == 4 && juce::String (argv[1]) == "--voices";

    if (argc != 2 && ! isVoiceCase)
    {
        std::cerr << "Usage: zentrova-bench SOUND_FONT\n       zentrova-bench --voices CASE BLOCKS\n";
        return 2;
    }

    zv::host::prepareBareDisplay();
    const juce::ScopedJuceInitialiser_GUI framework;
    const zv::test::ScratchHome home;
    zv::test::installFactoryContent();

    const auto module = zv::test::distFolder().getChildFile ("Zentrova.vst3");

    if (isVoiceCase)
    {
        const auto numBlocks = juce::String (argv[3]).getIntValue();
        const auto numVoices = renderVoiceCase (module, argv[2], numBlocks);
        // The cast widens the whole product: 62 voices over 300000 blocks of 128 frames are
        // 2380800000, more than a 32-bit int holds.
        std::cout << "voice-frames " << (juce::int64) numVoices * numBlocks * blockSize << std::endl;
        return 0;
    }

    std::cout << juce::SystemStats::getCpuModel() << "; the VST3 at 48 kHz in blocks of 128; thread CPU time.\n\n"
              << "| case | measured | target |\n|---|---|---|\n";

    try
    {
        // Memory comes first, before the other cases leave freed memory about for new instances to reuse.
        const auto memory = measureMemory (module);

        // The sound font may be given relative to the working directory; getChildFile also accepts
        // an absolute path.
        print (measureCallback (module, juce::File::getCurrentWorkingDirectory().getChildFile (argv[1])));
        print (measureNoteStarts (module));
        print (memory);
        print (measureIdleInstances (zv::test::distFolder().getChildFile ("Zentrova.clap")));
        print (measureGestures());
        print (measureOpenEditor (module));
    }
    catch (const std::exception& error)
    {
        std::cerr << "error: " << error.what() << "\n";
        return 1;
    }

    return 0;
}
