/*
 * Photographs native windows and, on Linux, prepares an X display for JUCE. The Linux functions
 * share one Xlib connection, opened at first use; elsewhere the work goes to JUCE's own snapshot
 * function.
 */
#include "host/Display.h"

#if JUCE_LINUX
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace zv::host
{
#if JUCE_LINUX
namespace
{
/** Stays open, because a server forgets registered names when its last client leaves. Null without a display. */
Display* connection()
{
    static auto* const display = XOpenDisplay (nullptr);
    return display;
}

bool isWhollyVisible (Window window, const XWindowAttributes& attributes)
{
    int x = 0, y = 0;
    Window child = 0;
    // The window's own x and y are relative to its parent, so its corner is translated into the
    // root window's coordinates.
    XTranslateCoordinates (connection(), window, attributes.root, 0, 0, &x, &y, &child);

    const juce::Rectangle screen (WidthOfScreen (attributes.screen), HeightOfScreen (attributes.screen));
    return attributes.map_state == IsViewable && screen.contains ({ x, y, attributes.width, attributes.height });
}
} // namespace

void prepareBareDisplay()
{
    // With False as its last argument, XInternAtom creates a name that does not exist yet.
    if (connection() != nullptr)
        for (const auto* name : { "WM_PROTOCOLS", "WM_STATE", "_NET_WM_STATE", "_NET_WM_WINDOW_TYPE" })
            XInternAtom (connection(), name, False);
}

// JUCE's own createSnapshotOfNativeWindow frees shared memory that it never had, which ends the process.
juce::Image pictureOfWindow (const juce::ComponentPeer& peer)
{
    const auto window = reinterpret_cast<Window> (peer.getNativeHandle());
    XWindowAttributes attributes {};

    // XGetImage raises an X error for a window that is unmapped or partly off the screen, so both
    // are ruled out first.
    if (XGetWindowAttributes (connection(), window, &attributes) == 0 || ! isWhollyVisible (window, attributes))
        return {};

    auto* source = XGetImage (connection(), window, 0, 0, static_cast<unsigned> (attributes.width),
                              static_cast<unsigned> (attributes.height), AllPlanes, ZPixmap);

    if (source == nullptr)
        return {};

    juce::Image picture (juce::Image::RGB, attributes.width, attributes.height, false, juce::SoftwareImageType());
    const juce::Image::BitmapData pixels (picture, juce::Image::BitmapData::writeOnly);

    // The pixel value is taken as 0xRRGGBB and made opaque: 0x336699 becomes 0xff336699.
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            pixels.setPixelColour (x, y,
                                   juce::Colour (0xff000000 | static_cast<juce::uint32> (XGetPixel (source, x, y))));

    XDestroyImage (source);
    return picture;
}
#else
void prepareBareDisplay() {}

juce::Image pictureOfWindow (const juce::ComponentPeer& peer)
{
    return juce::createSnapshotOfNativeWindow (peer.getNativeHandle());
}
#endif
} // namespace zv::host
