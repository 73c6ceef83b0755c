#include "host/Display.h"
#include "platform/Folders.h"
#include "support/BuildPaths.h"
#include "support/Scratch.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>

namespace zv::test
{
namespace
{
juce::File currentScratch;

/** Gives every test a new home folder, so that none touches the user's files or meets another test's. */
class ScratchHome final : public testing::EmptyTestEventListener
{
    void OnTestStart (const testing::TestInfo&) override
    {
        currentScratch = juce::File::getSpecialLocation (juce::File::tempDirectory)
                             .getChildFile ("zentrova-test-" + juce::Uuid().toString());
        currentScratch.createDirectory();
        point ("XDG_CONFIG_HOME", "home/config");
        point ("XDG_DATA_HOME", "home/data");
    }

    void OnTestEnd (const testing::TestInfo&) override { currentScratch.deleteRecursively(); }

    static void point (const char* variable, const char* folder)
    {
        setenv (variable, currentScratch.getChildFile (folder).getFullPathName().toRawUTF8(), 1);
    }
};

/** Turns a failed framework assertion into a failed test. */
class AssertionReporter final : public juce::Logger
{
    void logMessage (const juce::String& message) override { ADD_FAILURE() << message.toRawUTF8(); }
};
} // namespace

juce::File scratchFolder()
{
    return currentScratch;
}

void installFactoryContent()
{
    ASSERT_TRUE (builtContentFolder().copyDirectoryTo (platform::contentFolder()));
}
} // namespace zv::test

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append (new zv::test::ScratchHome);

    zv::host::prepareBareDisplay();
    const juce::ScopedJuceInitialiser_GUI framework;
    zv::test::AssertionReporter reporter;

    juce::Logger::setCurrentLogger (&reporter);
    const auto result = RUN_ALL_TESTS();
    juce::Logger::setCurrentLogger (nullptr);

    return result;
}
