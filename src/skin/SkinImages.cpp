/*
 * Loads a skin's two panel pictures on first request and answers later requests from one map per
 * picture, keyed by skin name.
 */
#include "skin/SkinImages.h"

#include "platform/Folders.h"
#include "platform/SharedInstance.h"

namespace zv
{
std::shared_ptr<SkinImages> SkinImages::getInstance()
{
    return platform::sharedInstance<SkinImages>();
}

juce::Image SkinImages::getPanel (const juce::String& skinName)
{
    return find (panels, skinName, "panel.png");
}

juce::Image SkinImages::getLowerPanel (const juce::String& skinName)
{
    return find (lowerPanels, skinName, "lower_panel.png");
}

void SkinImages::reload (const juce::String& skinName)
{
    panels.erase (skinName);
    lowerPanels.erase (skinName);

    getPanel (skinName);
    getLowerPanel (skinName);
}

juce::Image SkinImages::find (Cache& cache, const juce::String& skinName, const char* fileName)
{
    // A failed load is stored too, as an invalid image, so a missing file is not tried again until
    // reload() erases the entry.
    const auto [entry, isNew] = cache.try_emplace (skinName);

    if (isNew)
        entry->second = juce::ImageFileFormat::loadFrom (platform::skinFolder (skinName).getChildFile (fileName));

    return entry->second;
}
} // namespace zv
