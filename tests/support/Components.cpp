/*
 * Paints components into images for tests to compare, and saves them as PNG files if an
 * environment variable names a folder. Both picture functions ask for that folder anew on each
 * call, and an unset variable means that nothing is saved.
 */
#include "support/Components.h"

namespace zv::test
{
namespace
{
juce::String getPictureFolderName()
{
    return juce::SystemStats::getEnvironmentVariable ("ZENTROVA_PICTURES", {});
}
} // namespace

juce::Image takePicture (juce::Component& component, const juce::String& name, float scale)
{
    const auto picture = component.createComponentSnapshot (component.getLocalBounds(), true, scale);
    const auto folderName = getPictureFolderName();

    if (name.isNotEmpty() && folderName.isNotEmpty())
    {
        // A relative folder name counts from the working directory; an absolute one is used as it
        // is.
        const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (folderName);
        juce::MemoryOutputStream png;
        // Encoding into memory first lets the file be replaced in one go, so a repeated name
        // overwrites the earlier picture.
        juce::PNGImageFormat().writeImageToStream (picture, png);
        folder.createDirectory();
        folder.getChildFile (name + ".png").replaceWithData (png.getData(), png.getDataSize());
    }

    return picture;
}

void offerPicture (juce::Component& component, const juce::String& name)
{
    if (getPictureFolderName().isNotEmpty())
        takePicture (component, name);
}

bool looksTheSame (const juce::Image& first, const juce::Image& second)
{
    // Equal sizes are needed below, where one pair of coordinates indexes both images.
    if (first.getBounds() != second.getBounds())
        return false;

    for (int y = 0; y < first.getHeight(); ++y)
        for (int x = 0; x < first.getWidth(); ++x)
            if (first.getPixelAt (x, y) != second.getPixelAt (x, y))
                return false;

    return true;
}
} // namespace zv::test
