/*
 * Shows a plug-in's editor in a desktop window that follows the editor's size, and takes pictures
 * of it once something has been drawn.
 */
#include "host/EditorWindow.h"

#include "host/Display.h"
#include "host/Error.h"

namespace zv::host
{
namespace
{
// A picture in a single colour counts as blank, because a window that shows only its background
// looks like that. Every pixel is compared with the top left one.
bool isBlank (const juce::Image& picture)
{
    if (picture.isNull())
        return true;

    const juce::Image::BitmapData pixels (picture, juce::Image::BitmapData::readOnly);

    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            if (pixels.getPixelColour (x, y) != pixels.getPixelColour (0, 0))
                return false;

    return true;
}
} // namespace

EditorWindow::EditorWindow (Plugin& plugin) : Component ("Zentrova")
{
    if (juce::Desktop::getInstance().isHeadless())
        throw Error ("there is no display to open the editor on");

    editor = plugin.createEditor();

    if (editor == nullptr)
        throw Error ("the plug-in has no editor");

    setOpaque (true);
    setSize (editor->getWidth(), editor->getHeight());
    addToDesktop (juce::ComponentPeer::windowHasTitleBar | juce::ComponentPeer::windowHasCloseButton
                  | juce::ComponentPeer::windowAppearsOnTaskbar);
    // The window is on the desktop by now, so the editor has a native window above it as soon as
    // it is attached.
    addAndMakeVisible (*editor);
    setVisible (true);
}

juce::Image EditorWindow::takePicture() const
{
    // Up to 1200 slices of 50 ms give the editor about 60 s to draw.
    constexpr int sliceMs = 50, maxSlices = 1200;

    for (int slice = 0; slice < maxSlices; ++slice)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (sliceMs);

        if (auto picture = pictureOfWindow (*getPeer()); ! isBlank (picture))
            return picture;
    }

    throw Error ("the editor drew nothing, or does not fit on the screen");
}

void EditorWindow::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}

void EditorWindow::childBoundsChanged (juce::Component* child)
{
    setSize (child->getWidth(), child->getHeight());
}
} // namespace zv::host
