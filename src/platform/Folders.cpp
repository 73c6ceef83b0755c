/*
 * Works out the product's folders from the system's standard places: special locations on Windows,
 * the XDG variables with their usual fallbacks elsewhere. The other folders are derived from
 * applicationDataFolder and contentFolder, and only contentFolder and listContentFolders look at
 * the disk.
 */
#include "platform/Folders.h"

namespace zv::platform
{
namespace
{
juce::File productFolderIn (const juce::File& programFiles)
{
    return programFiles.getChildFile ("Harlowick").getChildFile ("Zentrova");
}

#if ! JUCE_WINDOWS
juce::File xdgFolder (const char* variable, const char* fallbackInHome)
{
    const auto path = juce::SystemStats::getEnvironmentVariable (variable, {});

    // An unset variable or a relative path is passed over: without a usable XDG_DATA_HOME the
    // result is ".local/share" in the home folder.
    if (path.startsWithChar ('/'))
        return path;

    return juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (fallbackInHome);
}
#endif
} // namespace

juce::File applicationDataFolder()
{
#if JUCE_WINDOWS
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
#else
    return xdgFolder ("XDG_CONFIG_HOME", ".config");
#endif
}

juce::File settingsFolder()
{
    return applicationDataFolder().getChildFile ("harlowick").getChildFile ("Zentrova");
}

juce::File contentFolder()
{
#if JUCE_WINDOWS
    const auto x86 = productFolderIn (juce::File::getSpecialLocation (juce::File::globalApplicationsDirectoryX86));

    // The 32-bit programs folder wins whenever the product's folder exists there.
    if (x86.exists())
        return x86;

    return productFolderIn (juce::File::getSpecialLocation (juce::File::globalApplicationsDirectory));
#else
    return productFolderIn (xdgFolder ("XDG_DATA_HOME", ".local/share"));
#endif
}

juce::Array<juce::File> listContentFolders (const juce::String& parentName)
{
    auto folders = contentFolder().getChildFile (parentName).findChildFiles (juce::File::findDirectories, false);
    // The search promises no order of its own.
    std::sort (folders.begin(), folders.end());
    return folders;
}

juce::File skinFolder (const juce::String& skinName)
{
    // The name comes from a settings file, and names one folder only.
    const auto isOneFolder = ! skinName.containsAnyOf ("/\\") && skinName != "..";
    // Without the "./", getChildFile would take a name such as "~" for an absolute path and leave
    // the content folder.
    return contentFolder().getChildFile ("Skins").getChildFile (isOneFolder ? "./" + skinName : juce::String());
}
} // namespace zv::platform
