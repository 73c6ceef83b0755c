/*
 * Hands out shared pictures by name and hue, and draws them from copies resampled to the pixels
 * they cover. The constructor fills the shared library on first use; later handles with the same
 * name and hue take the finished image. Both drawing methods end in drawResampled(), which keeps
 * the last copy in the handle and asks the shared cache only when the size changes.
 */
#include "uikit/images/Artwork.h"

#include "uikit/images/HslAdjustment.h"

#include <BinaryData.h>

namespace hwk::UIKit
{
namespace
{
/** A picture that is turned, or lies between pixels, is interpolated once more; twice the detail keeps it sharp. */
constexpr float offGridOversampling = 2.0f;

/** A skin can ask for any size. Beyond this many pixels a side, the picture is stretched as it is drawn. */
constexpr float largestResampledSide = 2048.0f;

juce::Image decode (const juce::String& resourceName)
{
    auto size = 0;
    const auto* data = BinaryData::getNamedResource (resourceName.toRawUTF8(), size);
    return juce::ImageFileFormat::loadFrom (data, (size_t) size);
}

// Images share their pixels when assigned, so without the copy the unturned picture in the library
// would change too.
juce::Image recoloured (const juce::Image& source, float hueDegrees)
{
    auto copy = source.createCopy();
    applyHslAdjustment (copy, hueDegrees, 100.0f, 0.0f);
    return copy;
}
} // namespace

Artwork::Artwork (const juce::String& resourceName, float hueDegrees)
    : library (std::make_shared<juce::SharedResourcePointer<Library>>()),
      resource (resourceName),
      hue (hueDegrees),
      name (resourceName + "@" + juce::String (hueDegrees))
{
    // The reference outlives the nested Artwork below, which may add the unturned picture to the
    // same map: a std::map never moves its entries.
    auto& shared = library->get().images[name];

    if (! shared.isValid())
        shared = juce::exactlyEqual (hue, 0.0f) ? decode (resource) : recoloured (Artwork (resource).image, hue);

    image = shared;
}

Artwork Artwork::withHueTurned (float degrees) const
{
    // Starts again from the unturned picture with the summed angle, so repeated turns do not pile
    // up rounding losses.
    return Artwork (resource, hue + degrees);
}

void Artwork::draw (juce::Graphics& g, juce::Rectangle<float> area) const
{
    const auto isOnGrid = area == area.toNearestInt().toFloat();
    drawResampled (g, area, isOnGrid ? 1.0f : offGridOversampling, {});
}

void Artwork::drawRotated (juce::Graphics& g, juce::Rectangle<float> area, float radians) const
{
    drawResampled (g, area, offGridOversampling,
                   juce::AffineTransform::rotation (radians, area.getCentreX(), area.getCentreY()));
}

void Artwork::drawResampled (juce::Graphics& g, juce::Rectangle<float> area, float oversampling,
                             const juce::AffineTransform& transform) const
{
    // An area of 100 by 50 on a display scale of 2 takes a copy of 200 by 100, or 400 by 200 when
    // off the grid.
    const auto density = oversampling * g.getInternalContext().getPhysicalPixelScaleFactor();
    const auto width = juce::roundToInt (std::min (area.getWidth() * density, largestResampledSide));
    const auto height = juce::roundToInt (std::min (area.getHeight() * density, largestResampledSide));

    if (lastResized.getWidth() != width || lastResized.getHeight() != height)
        lastResized = library->get().resized->getResizedImage (image, name, width, height);

    // This also catches an area that rounds to no pixels, before the divisions by width and
    // height.
    if (! lastResized.isValid())
        return;

    // Each side has its own scale, so a copy that was capped on one side still fills the area.
    g.drawImageTransformed (
        lastResized, juce::AffineTransform::scale (area.getWidth() / (float) width, area.getHeight() / (float) height)
                         .translated (area.getPosition())
                         .followedBy (transform));
}
} // namespace hwk::UIKit
