#include "platform/Paths.h"

namespace zv::platform
{
juce::String toStoredPath (const juce::String& path)
{
#if ! JUCE_WINDOWS
    // In a path of this system a backslash is part of a name.
    if (path.startsWithChar ('/'))
        return path;
#endif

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
