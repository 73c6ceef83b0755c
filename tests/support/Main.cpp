#include "host/Display.h"
#include "support/FileDialog.h"
#include "support/ScratchHome.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

namespace zv::test
{
namespace
{
/** Gives every test a new home folder, so that none touches the user's files or meets another test's. */
class HomeForEachTest final : public testing::EmptyTestEventListener
{
    void OnTestStart (const testing::TestInfo&) override { home.emplace(); }
    void OnTestEnd (const testing::TestInfo&) override { home.reset(); }

    std::optional<ScratchHome> home;
};

/** Turns a failed framework assertion into a failed test. */
class AssertionReporter final : public juce::Logger
{
    void logMessage (const juce::String& message) override { ADD_FAILURE() << message.toRawUTF8(); }
};
} // namespace
} // namespace zv::test

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append (new zv::test::HomeForEachTest);

    zv::test::hideDesktopFileDialogs();
    zv::host::prepareBareDisplay();
    const juce::ScopedJuceInitialiser_GUI framework;
    zv::test::AssertionReporter reporter;

    juce::Logger::setCurrentLogger (&reporter);
    const auto result = RUN_ALL_TESTS();
    juce::Logger::setCurrentLogger (nullptr);

    return result;
}
