// A downloaded factory-content archive, unpacked into an empty content folder.

#include "Fuzzing.h"

#include "editor/content/ContentArchive.h"

namespace
{
int countEverythingIn (const juce::File& folder)
{
    return (int) folder.findChildFiles (juce::File::findFilesAndDirectories, true).size();
}
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    zv::fuzz::start();
    zv::fuzz::releaseAtExit ({});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    const auto scratch = zv::fuzz::scratchFolder();
    const auto archive = zv::fuzz::writeInput (data, size, "content.zip");

    // Some levels deep, so that a way out of the folder still ends in the scratch folder, where it is seen.
    const auto outermost = scratch.getChildFile ("a");
    const auto folder = outermost.getChildFile ("b/c/Zentrova");
    folder.createDirectory();
    const auto before = countEverythingIn (scratch);

    const auto result = zv::ContentArchive (archive).installInto (folder, [] (float) {});
    const auto installed = countEverythingIn (folder);

    if (countEverythingIn (scratch) != before + installed)
        zv::fuzz::fail ("an archive writes only inside the content folder");

    if (result.failed() && installed != 0)
        zv::fuzz::fail ("an archive that cannot be installed leaves the content folder as it was");

    outermost.deleteRecursively();
    return 0;
}
