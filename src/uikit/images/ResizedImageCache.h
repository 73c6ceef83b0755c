#pragma once

#include <juce_graphics/juce_graphics.h>

#include <map>

namespace hwk::UIKit
{
/** Resized images, shared by the whole process, so that each is resampled once per size. Message thread only. */
class ResizedImageCache
{
public:
    using Pointer = juce::SharedResourcePointer<ResizedImageCache>;

    /** The process-wide cache. It starts empty and lives while somebody holds it. */
    static Pointer getInstance() { return {}; }

    /** The source at the given size. Only name and size identify an entry, so give every source its own name. */
    juce::Image getResizedImage (const juce::Image& source, const juce::String& name, int width, int height);

    /** Forgets every entry, for when the sources behind the names have changed. */
    void clear() { images.clear(); }

private:
    std::map<juce::int64, juce::Image> images;
};
} // namespace hwk::UIKit
