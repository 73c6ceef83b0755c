#pragma once

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

namespace zv::test
{
/** While it lives, assertions in one source file of the framework do not fail the test. It is for those that only
    remark on damaged input and then deal with it. Lines are not told apart: they differ between versions.
*/
class IgnoredAssertions final : private juce::Logger
{
public:
    explicit IgnoredAssertions (const juce::String& sourceFileName) : source (sourceFileName)
    {
        setCurrentLogger (this);
    }

    ~IgnoredAssertions() override { setCurrentLogger (previous); }

private:
    void logMessage (const juce::String& message) override { EXPECT_TRUE (message.contains (source)) << message; }

    const juce::String source;
    Logger* const previous = getCurrentLogger();
};
} // namespace zv::test
