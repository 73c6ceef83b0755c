#pragma once

#include "uikit/images/ResizedImageCache.h"

#include <map>
#include <memory>

namespace hwk::UIKit
{
/** A handle on one of the embedded PNG pictures, optionally with its hue turned.

    The pixels are decoded and recoloured once for the whole process, and drawn from a copy resampled for the size
    they take up on the screen. A picture that is missing draws nothing. Message thread only.
*/
class Artwork
{
public:
    /** The name is the embedded resource's, such as "little_light__on_png". */
    explicit Artwork (const juce::String& resourceName, float hueDegrees = 0.0f);

    /** The same picture with its hue turned further. */
    [[nodiscard]] Artwork withHueTurned (float degrees) const;

    const juce::Image& getImage() const { return image; }
    int getWidth() const { return image.getWidth(); }
    int getHeight() const { return image.getHeight(); }

    /** Draws the picture stretched over an area, at the context's opacity. */
    void draw (juce::Graphics&, juce::Rectangle<float> area) const;

    /** The same, turned clockwise about the centre of the area. */
    void drawRotated (juce::Graphics&, juce::Rectangle<float> area, float radians) const;

private:
    struct Library
    {
        std::map<juce::String, juce::Image> images;
        ResizedImageCache::Pointer resized;
    };

    void drawResampled (juce::Graphics&, juce::Rectangle<float> area, float oversampling,
                        const juce::AffineTransform&) const;

    // Held indirectly because the framework's pointer cannot be assigned.
    std::shared_ptr<juce::SharedResourcePointer<Library>> library;
    juce::String resource;
    float hue;
    juce::String name;
    juce::Image image;
    mutable juce::Image lastResized;
};
} // namespace hwk::UIKit
