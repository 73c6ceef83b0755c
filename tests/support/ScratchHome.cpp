/*
 * Keeps one scratch folder at a time in a shared variable, which ScratchHome sets and deletes from
 * disk and scratchFolder hands out.
 */
#include "support/ScratchHome.h"

#include "platform/Folders.h"
#include "support/BuildPaths.h"
#include "support/Scratch.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zv::test
{
namespace
{
juce::File currentScratch;

void point (const char* variable, const char* folder)
{
    setenv (variable, currentScratch.getChildFile (folder).getFullPathName().toRawUTF8(), 1);
}
} // namespace

ScratchHome::ScratchHome()
{
    // A fresh UUID keeps test processes that run side by side apart.
    currentScratch = juce::File::getSpecialLocation (juce::File::tempDirectory)
                         .getChildFile ("zentrova-test-" + juce::Uuid().toString());
    currentScratch.createDirectory();
    // currentScratch must be set by now, as point builds the paths from it. The variables stay set
    // after the folder is gone.
    point ("XDG_CONFIG_HOME", "home/config");
    point ("XDG_DATA_HOME", "home/data");
}

ScratchHome::~ScratchHome()
{
    currentScratch.deleteRecursively();
}

juce::File scratchFolder()
{
    return currentScratch;
}

void installFactoryContent()
{
    ASSERT_TRUE (builtContentFolder().copyDirectoryTo (platform::contentFolder()));
}
} // namespace zv::test
