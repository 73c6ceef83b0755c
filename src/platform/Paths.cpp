#include "platform/Paths.h"

namespace zv::platform
{
juce::String toStoredPath (const juce::String& path)
{
    return path.replaceCharacter ('\\', '/');
}

juce::String toNativePath (const juce::String& path)
{
    return toStoredPath (path).replaceCharacter ('/', juce::File::getSeparatorChar());
}

juce::String fileNameOf (const juce::String& path)
{
    return path.substring (path.lastIndexOfAnyOf ("/\\") + 1);
}

std::optional<juce::File> fileAt (const juce::String& path)
{
    // juce::File counts a leading "~" as absolute, yet leaves "~name" relative when there is no such user.
    if (! juce::File::isAbsolutePath (path) || path.startsWithChar ('~'))
        return std::nullopt;

    return juce::File (path);
}
} // namespace zv::platform
