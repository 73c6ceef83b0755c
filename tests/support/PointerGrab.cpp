/*
 * Grabs the pointer through an X connection of its own; the server ends the grab when the last
 * copy of the object closes that connection.
 */
#include "support/PointerGrab.h"

#include <X11/Xlib.h>

#include <stdexcept>

namespace zv::test
{
PointerGrab::PointerGrab()
{
    auto* const display = XOpenDisplay (nullptr);

    if (display == nullptr)
        throw std::runtime_error ("this test needs a display: run it through scripts/lib/with-display");

    connection.reset (display, XCloseDisplay);
    XGrabPointer (display, XDefaultRootWindow (display), False, 0, GrabModeAsync, GrabModeAsync, None, None,
                  CurrentTime);
}
} // namespace zv::test
