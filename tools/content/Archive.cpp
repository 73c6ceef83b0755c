/*
 * Packs a folder into a zip whose bytes depend only on the relative paths and contents: the paths
 * are sorted and every entry carries one fixed date. Any failure is returned as a Result with a
 * message.
 */
#include "Archive.h"

namespace zv::content
{
juce::Result writeArchive (const juce::File& folder, const juce::File& archive)
{
    constexpr int compressionLevel = 6;
    // Months count from 0 in juce::Time.
    const juce::Time fixedDate (2025, 0, 1, 12, 0);
    juce::StringArray paths;

    for (const auto& file : folder.findChildFiles (juce::File::findFiles, true))
        paths.add (file.getRelativePathFrom (folder).replaceCharacter ('\\', '/'));

    if (paths.isEmpty())
        return juce::Result::fail ("There are no files in " + folder.getFullPathName());

    // Case counts in this order; the order in which the disk lists files must not reach the
    // archive.
    paths.sort (false);
    juce::ZipFile::Builder builder;

    for (const auto& path : paths)
    {
        auto stream = folder.getChildFile (path).createInputStream();

        if (stream == nullptr)
            return juce::Result::fail ("Could not read " + path);

        // The builder takes over the stream, hence the release.
        builder.addEntry (stream.release(), compressionLevel, path, fixedDate);
    }

    // The zip is completed in memory first, so an unreadable file leaves an existing archive
    // untouched.
    juce::MemoryOutputStream zip;

    if (builder.writeToStream (zip, nullptr) && archive.getParentDirectory().createDirectory().wasOk()
        && archive.replaceWithData (zip.getData(), zip.getDataSize()))
        return juce::Result::ok();

    return juce::Result::fail ("Could not write " + archive.getFullPathName());
}
} // namespace zv::content
