/*
 * Reads and writes one value per file in the settings folder. Both writers share a helper that
 * creates the folder and stages the text, and a failed step ends the chain before the commit.
 */
#include "plugin/Settings.h"

#include "platform/Folders.h"
#include "platform/Text.h"
#include "plugin/StagedFile.h"

namespace zv::settings
{
namespace
{
bool write (const juce::File& file, const juce::String& text)
{
    StagedFile staged (file);
    return file.getParentDirectory().createDirectory().wasOk() && staged.writeText (text) && staged.commit();
}
} // namespace

juce::File getDefaultSizeFile()
{
    return platform::settingsFolder().getChildFile ("DefaultSize");
}

juce::File getDefaultSkinFile()
{
    return platform::settingsFolder().getChildFile ("DefaultSkin");
}

float readScale()
{
    const auto scale = getDefaultSizeFile().loadFileAsString().getDoubleValue();
    // A missing file or text without a number gives 0, which lies outside the range and so yields
    // the default.
    return scale >= 0.25 && scale <= 4.0 ? (float) scale : defaultScale;
}

std::optional<juce::String> readSkinName()
{
    const auto file = getDefaultSkinFile();
    // An existing but empty file gives an empty name, not nullopt.
    return file.exists() ? std::optional (platform::readText (file)) : std::nullopt;
}

bool writeScale (float scale)
{
    return write (getDefaultSizeFile(), juce::String (scale));
}

bool writeSkinName (const juce::String& name)
{
    return write (getDefaultSkinFile(), name);
}
} // namespace zv::settings
