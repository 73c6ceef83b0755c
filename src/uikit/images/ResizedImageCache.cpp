/*
 * Looks each resized image up by a hash of its name and size, and resamples only on a miss.
 */
#include "uikit/images/ResizedImageCache.h"

#include "uikit/images/ImageResizer.h"

namespace hwk::UIKit
{
juce::Image ResizedImageCache::getResizedImage (const juce::Image& source, const juce::String& name, int width,
                                                int height)
{
    const auto key = name + ":" + juce::String (width) + ":" + juce::String (height);
    // An empty result is kept as well, and not tried again.
    const auto [entry, isNew] = images.try_emplace (key.hashCode64());

    if (isNew)
        entry->second = resizeImage (source, width, height);

    return entry->second;
}
} // namespace hwk::UIKit
