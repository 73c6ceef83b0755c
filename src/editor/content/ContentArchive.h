#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <optional>
#include <vector>

namespace zv
{
/** A zip archive of factory content, which is installed whole or not at all. For a worker thread. */
class ContentArchive
{
public:
    /** Holds the content's version as a decimal number. */
    static constexpr const char* versionFileName = ".contentVersion";

    explicit ContentArchive (const juce::File& zipFile);

    /** Unpacks into the folder, replacing files of the same name and keeping all others. On a failure, which is
        told in one line, and when the calling juce::Thread is told to exit, the folder's files stay as they were.
        An archive whose files would take more than 4 GiB, or more than the disk has free, is refused.
    */
    juce::Result installInto (const juce::File& folder, const std::function<void (float)>& onProgress);

private:
    juce::Result check (const juce::File& folder) const;
    juce::Result checkRoom (const juce::File& staging) const;
    juce::Result unpack (const juce::File& staging, const std::function<void (float)>& onProgress);
    juce::Result unpackFile (int index, const juce::File& target);
    juce::String pathOf (int index) const;
    juce::StringArray pathsInInstallOrder() const;

    std::optional<std::vector<juce::uint32>> checksums;
    juce::ZipFile zip;
};
} // namespace zv
