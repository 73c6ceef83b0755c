#include "host/AudioThread.h"
#include "host/ClapHost.h"
#include "host/ClapModule.h"
#include "host/EditorWindow.h"
#include "modules/BareVst3Host.h"
#include "modules/ModuleTest.h"
#include "plugin/Settings.h"
#include "support/Components.h"
#include "support/Messages.h"

#include <iostream>
#include <list>

namespace zv::test
{
namespace
{
juce::File binaryOf (const std::string& format)
{
    const auto module = moduleFile (format);
    return module.isDirectory() ? module.findChildFiles (juce::File::findFiles, true, "*.so").getFirst() : module;
}

int countThreads()
{
    return juce::File ("/proc/self/task").getNumberOfChildFiles (juce::File::findDirectories);
}

bool isMapped (const juce::File& binary)
{
    return juce::File ("/proc/self/maps").loadFileAsString().contains (binary.getFullPathName());
}

[[noreturn]] void fail (const std::string& why)
{
    std::cerr << why << std::endl;
    std::_Exit (1);
}

/** Loads the module, plays a note, and unloads it again, three times: the VST3 module as the plainest host does,
    without an edit controller or a run loop. Exits with 0 when each time the module was unmapped with no thread
    left behind.
*/
[[noreturn]] void playAndUnloadThreeTimes (const std::string& format)
{
    const auto song = host::stateFromXml (*juce::parseXML (busySong().toXml()));
    const auto binary = binaryOf (format);
    const auto threadsBefore = countThreads();

    for (int i = 0; i < 3; ++i)
    {
        float peak = 0.0f;

        if (format == "vst3")
        {
            BareVst3Host host (binary);
            peak = host.playOnce (song, 24000);
        }
        else
        {
            const auto plugin = host::Plugin::load (binary);
            plugin->setState (song);
            peak = peakOf (host::Playback (*plugin, {}).render (24000, host::heldNote (60)));
        }

        if (peak < 0.01f)
            fail ("the note was not heard");

        if (isMapped (binary))
            fail ("the module is still mapped");

        if (countThreads() != threadsBefore)
            fail ("a thread is left behind");
    }

    std::exit (0);
}

/** Unloads the module while the host still holds an instance that it has activated, as a host that leaks one does.
    Exits with 0 when the process lives on, with the module's threads running in code that is still mapped.
*/
[[noreturn]] void unloadUnderAHeldInstance (const std::string& format)
{
    const auto binary = binaryOf (format);

    if (format == "vst3")
    {
        BareVst3Host host (binary);
        host.playOnce (host::stateFromXml (*juce::parseXML (busySong().toXml())), 4096, BareVst3Host::Afterwards::keep);
    }
    else
    {
        const host::ClapModule module (binary);
        const auto& factory = module.getFactory();
        const auto* const clapHost = new host::ClapHost(); // kept with the instance, which may still call it
        const auto* const plugin =
            factory.createPlugin (&factory, &clapHost->getFunctions(), factory.getDescriptor (&factory, 0)->id);

        if (plugin == nullptr || ! plugin->init (plugin) || ! plugin->activate (plugin, 48000.0, 1, 512))
            fail ("the module made no instance");
    }

    juce::Thread::sleep (300); // the framework's message thread wakes every millisecond

    if (! isMapped (binary))
        fail ("the module was unloaded from under its threads");

    std::_Exit (0);
}

/** Plays a held note on a thread of its own, and keeps watch over what comes out. */
class Performance
{
public:
    explicit Performance (host::Plugin& plugin) : playback (plugin, {}) {}
    ~Performance() { EXPECT_TRUE (isFinite); }

    /** Runs the message loop until another block with sound in it has been played. */
    [[nodiscard]] bool waitForSound() const
    {
        return waitUntil ([this, before = numSoundingBlocks.load()] { return numSoundingBlocks > before; });
    }

private:
    void listen (const juce::AudioBuffer<float>& block)
    {
        isFinite = isFinite && std::isfinite (block.getRMSLevel (0, 0, block.getNumSamples()));
        numSoundingBlocks += peakOf (block) > 0.001f ? 1 : 0;
    }

    std::atomic<int> numSoundingBlocks { 0 };
    std::atomic<bool> isFinite { true };
    host::Playback playback;
    host::AudioThread audio { playback, host::heldNote (60), [this] (const auto& block) { listen (block); } };
};
} // namespace

using ModuleLifeCycle = ModuleTest;
ZENTROVA_TEST_EACH_FORMAT (ModuleLifeCycle);

TEST_P (ModuleLifeCycle, ExportsOnlyItsEntryPoints)
{
    juce::ChildProcess nm;
    ASSERT_TRUE (
        nm.start ({ "nm", "--dynamic", "--defined-only", "--just-symbols", binaryOf (GetParam()).getFullPathName() }));

    EXPECT_EQ (nm.readAllProcessOutput(),
               GetParam() == "vst3" ? "GetPluginFactory\nModuleEntry\nModuleExit\n" : "clap_entry\n");
}

TEST_P (ModuleLifeCycle, LeavesNoThreadRunningOnceItIsUnloadedAfterPlaying)
{
    // In a process of its own, since a module whose editor has been open stays mapped until the process ends.
    GTEST_FLAG_SET (death_test_style, "threadsafe");
    EXPECT_EXIT (playAndUnloadThreeTimes (GetParam()), testing::ExitedWithCode (0), "");
}

TEST_P (ModuleLifeCycle, StaysLoadedWhenAHostUnloadsItUnderAnInstanceThatItStillHolds)
{
    GTEST_FLAG_SET (death_test_style, "threadsafe");
    EXPECT_EXIT (unloadUnderAHeldInstance (GetParam()), testing::ExitedWithCode (0), "");
}

// Glibc, the C++ runtime, and libraries that every desktop distribution has under these names. Any other is linked in,
// since its version, and so its file name, differs from one distribution to the next.
TEST_P (ModuleLifeCycle, NeedsOnlyLibrariesThatEveryDistributionHas)
{
    const juce::StringArray everywhere { "ld-linux-x86-64.so.2", "libc.so.6",     "libm.so.6",
                                         "libpthread.so.0",      "libdl.so.2",    "librt.so.1",
                                         "libstdc++.so.6",       "libgcc_s.so.1", "libfreetype.so.6",
                                         "libfontconfig.so.1",   "libcurl.so.4",  "libz.so.1" };

    juce::ChildProcess readelf;
    ASSERT_TRUE (readelf.start ({ "readelf", "--dynamic", "--wide", binaryOf (GetParam()).getFullPathName() }));

    juce::StringArray needed, others;
    for (const auto& line : juce::StringArray::fromLines (readelf.readAllProcessOutput()))
        if (line.contains ("(NEEDED)"))
            needed.add (line.fromFirstOccurrenceOf ("[", false, false).upToLastOccurrenceOf ("]", false, false));

    for (const auto& library : needed)
        if (! everywhere.contains (library))
            others.add (library);

    EXPECT_TRUE (needed.contains ("libc.so.6")) << needed.joinIntoString (" ");
    EXPECT_EQ (others.joinIntoString (" "), "");
}

TEST_P (ModuleLifeCycle, InstancesGoWhileTheirMessagesAndSamplesArePending)
{
    ASSERT_TRUE (settings::writeSkinName ("Light")); // which a new instance applies by a posted message
    const auto song = busySong().toXml();
    const auto survivor = loadWithState (song);

    for (int i = 0; i < 10; ++i)
    {
        load();
        loadWithState (song);
        deliverMessages();
    }

    EXPECT_TRUE (Performance (*survivor).waitForSound());
}

TEST_P (ModuleLifeCycle, LoadsAndUnloadsRepeatedly)
{
    const auto song = busySong().toXml();

    for (int i = 0; i < 8; ++i)
    {
        const auto plugin = loadWithState (song);

        if (i % 2 == 0)
        {
            EXPECT_GT (peakOf (host::Playback (*plugin, {}).render (2000, host::heldNote (60))), 0.0f);
        }
    }

    deliverMessages();
}

TEST_P (ModuleLifeCycle, TheEditorOpensAndClosesWhileAudioPlays)
{
    installFactoryContent();
    const auto plugin = loadWithState (busySong().toXml());
    const auto state = plugin->getState();
    const Performance performance (*plugin);

    for (int i = 0; i < 6; ++i)
    {
        const host::EditorWindow window (*plugin);
        plugin->setValue (plugin->findParameter ("Macro 1"), (float) i / 6.0f);

        // Every other time it closes before it has been drawn.
        if (i % 2 == 0)
        {
            EXPECT_EQ (window.takePicture().getBounds(), window.getLocalBounds());
            plugin->setState (state);
            ASSERT_TRUE (performance.waitForSound());
        }
    }

    EXPECT_TRUE (performance.waitForSound());
}

TEST (BothModules, RunTheirEditorsSideBySideInOneProcess)
{
    installFactoryContent();

    struct OpenPlugin
    {
        explicit OpenPlugin (const char* format) : plugin (host::Plugin::load (moduleFile (format))) {}

        std::unique_ptr<host::Plugin> plugin;
        host::EditorWindow window { *plugin };
    };

    std::list<OpenPlugin> stack;

    for (const auto* format : { "clap", "vst3", "clap" })
        stack.emplace_back (format);

    // The macro knobs lie in the top fifth, where nothing moves by itself.
    const auto header = [&]
    {
        const auto picture = stack.back().window.takePicture();
        return picture.getClippedImage ({ picture.getWidth(), picture.getHeight() / 5 });
    };

    // A window that has just opened may still be drawing itself.
    const auto settledHeader = [&]
    {
        auto picture = header();

        for (int look = 0; look < 100; ++look)
        {
            runMessagesFor (200);

            const auto again = header();
            const auto settled = looksTheSame (again, picture);
            picture = again;

            if (settled)
                break;
        }

        return picture;
    };

    // Until a window has been uncovered and drawn, the screen still shows the one that lay on it.
    const auto atRest = settledHeader();

    // An editor follows automation only while its module's messages and timers run, whichever instance has gone.
    for (; ! stack.empty(); stack.pop_back())
    {
        auto& plugin = *stack.back().plugin;

        ASSERT_TRUE (waitUntil ([&] { return looksTheSame (header(), atRest); }));
        plugin.setValue (plugin.findParameter ("Macro 1"), 1.0f);
        ASSERT_TRUE (waitUntil ([&] { return ! looksTheSame (header(), atRest); }));
    }
}
} // namespace zv::test
