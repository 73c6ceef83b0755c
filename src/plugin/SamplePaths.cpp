/*
 * Swaps the factory folder at the start of a sample path for a placeholder and back, so that
 * stored paths do not depend on where the content is installed.
 */
#include "plugin/SamplePaths.h"

#include "platform/Folders.h"
#include "platform/Paths.h"

namespace zv
{
SamplePaths::SamplePaths() : factoryFolder (platform::contentFolder().getChildFile ("Samples").getFullPathName()) {}

bool SamplePaths::isFactorySample (const juce::String& path) const
{
    // The trailing separator keeps a sibling such as "Samples2" from counting as the factory's
    // folder.
    const auto prefix = juce::File::addTrailingSeparator (factoryFolder);
    return juce::File::areFileNamesCaseSensitive() ? path.startsWith (prefix) : path.startsWithIgnoreCase (prefix);
}

juce::String SamplePaths::toStored (const juce::String& path) const
{
    // Cutting at the folder's length leaves the separator in place after the placeholder.
    if (isFactorySample (path))
        return sampleFolderPlaceholder + platform::toStoredPath (path.substring (factoryFolder.length()));

    return platform::toStoredPath (path);
}

juce::String SamplePaths::fromStored (const juce::String& storedPath) const
{
    return platform::toNativePath (storedPath).replace (sampleFolderPlaceholder, factoryFolder);
}
} // namespace zv
