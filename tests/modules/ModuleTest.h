#pragma once

#include "host/Playback.h"
#include "host/States.h"
#include "support/BuildPaths.h"
#include "support/Rig.h"
#include "support/Scratch.h"

#include <gtest/gtest.h>

namespace zv::test
{
/** The built module of a format: "vst3" or "clap". */
juce::File moduleFile (const std::string& format);

/** A state with a click on every sixteenth note, and the samples at which a render of it clicks. */
juce::String clickSong();
std::vector<int> clicksOf (const Audio&);

/** A TEST_P of this fixture runs once for each format. A suite of another name derives from it, or is an alias of
    it, and is followed by ZENTROVA_TEST_EACH_FORMAT.
*/
class ModuleTest : public testing::TestWithParam<std::string>
{
protected:
    /** A new instance from the module under test. */
    static std::unique_ptr<host::Plugin> load() { return host::Plugin::load (moduleFile (GetParam())); }

    /** A new instance, restored from a state given as XML text. */
    static std::unique_ptr<host::Plugin> loadWithState (const juce::String& xmlText);
};

inline const std::vector<std::string> moduleFormats { "vst3", "clap" };
} // namespace zv::test

#define ZENTROVA_TEST_EACH_FORMAT(Suite)                                                                               \
    INSTANTIATE_TEST_SUITE_P (, Suite, testing::ValuesIn (zv::test::moduleFormats),                                    \
                              [] (const auto& format) { return format.param; })
