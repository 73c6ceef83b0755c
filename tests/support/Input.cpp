/*
 * Simulates one mouse and a keyboard by handing events to the native window's peer. Mouse gestures
 * are built from hover, press, moveBy and release, which update one shared pointer state and pass
 * it to send(). Keys go to the newest entry in the list of open windows, so a Window must exist
 * before anything is typed. Each event is followed by a delivery of messages, so its effects are
 * visible when the call returns.
 */
#include "support/Input.h"

#include "support/Messages.h"

#include <gtest/gtest.h>

namespace zv::test
{
namespace
{
struct Pointer
{
    // Becomes null if the window is deleted, for instance by a click that closes it; getPeer()
    // then gives null and later events are dropped.
    juce::Component::SafePointer<juce::Component> window;
    juce::Point<float> onScreen;
    juce::ModifierKeys modifiers;
    juce::int64 milliseconds = 0;
};

Pointer pointer;
juce::Array<juce::Component::SafePointer<juce::Component>> windows;

juce::ComponentPeer* getPeer()
{
    return pointer.window != nullptr ? pointer.window->getPeer() : nullptr;
}

// A modifier without a button gets the left one: shift becomes shift plus left, while rightButton
// stays as it is.
juce::ModifierKeys withButton (int modifiers)
{
    const juce::ModifierKeys keys (modifiers);
    return keys.isAnyMouseButtonDown() ? keys : keys.withFlags (juce::ModifierKeys::leftButtonModifier);
}

void send (juce::ModifierKeys modifiers)
{
    juce::Desktop::setMousePosition (pointer.onScreen.roundToInt());
    // Set globally as well as passed on, because components may ask for the current modifiers
    // instead of reading the event's.
    juce::ModifierKeys::currentModifiers = pointer.modifiers = modifiers;

    if (auto* peer = getPeer())
        peer->handleMouseEvent (juce::MouseInputSource::mouse, peer->globalToLocal (pointer.onScreen), modifiers,
                                juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                ++pointer.milliseconds);

    deliverMessages();
}

void sendKey (const juce::KeyPress& key)
{
    // This ends only sendKey(), so typeText() goes on to its next character after a failure.
    ASSERT_TRUE (! windows.isEmpty() && windows.getLast() != nullptr) << "typing needs a Window";

    juce::ModifierKeys::currentModifiers = key.getModifiers();
    windows.getLast()->getPeer()->handleKeyPress (key);
    juce::ModifierKeys::currentModifiers = {};
    deliverMessages();
}
} // namespace

Window::Window (juce::Component& content) : shown (&content)
{
    // The peer exists only once the component is on the desktop, so this has to precede the focus
    // request.
    content.addToDesktop (0);
    content.setVisible (true);
    content.getPeer()->grabFocus();
    windows.add (shown);

    EXPECT_TRUE (waitUntil ([&] { return content.getPeer()->isFocused() && juce::Process::isForegroundProcess(); }));
    deliverMessages();
}

Window::~Window()
{
    // A button still held, as after a test that stopped in mid-drag, is let go while the window
    // can still receive the event. Otherwise the next Window would begin with it down.
    if (pointer.modifiers.isAnyMouseButtonDown())
        release();

    juce::PopupMenu::dismissAllActiveMenus();
    deliverMessages();
    windows.removeLast();

    if (shown != nullptr)
        shown->removeFromDesktop();
}

Spot::Spot (juce::Component& component, int x, int y)
    : onScreen (component.localPointToGlobal (juce::Point (x, y)).toFloat()), window (component.getTopLevelComponent())
{
    EXPECT_NE (component.getPeer(), nullptr) << "the component is not in a Window";
}

Spot::Spot (juce::Component& component) : Spot (component, component.getLocalBounds().getCentre())
{
    const auto* hit = window->getComponentAt (window->getLocalPoint (nullptr, onScreen));
    // A component that lets clicks through is never the hit itself; its parent is. That counts as
    // reachable as long as the component is showing.
    const auto passesClicksOn = component.isShowing() && hit != nullptr && hit->isParentOf (&component);

    EXPECT_TRUE (hit == &component || component.isParentOf (hit) || passesClicksOn)
        << "the " << typeid (component).name() << " is hidden or covered";
}

void hover (const Spot& spot)
{
    constexpr auto longerThanAnyDoubleClick = 10'000;

    pointer.window = spot.window;
    pointer.onScreen = spot.onScreen;
    // The jump of ten seconds keeps this gesture from joining the previous one as a double click.
    // Taking the larger of the two clocks means that time never runs backwards.
    pointer.milliseconds = std::max (pointer.milliseconds, juce::Time::currentTimeMillis()) + longerThanAnyDoubleClick;
    send ({});
}

void press (const Spot& spot, int modifiers)
{
    hover (spot);
    send (withButton (modifiers));
}

void moveBy (juce::Point<int> distance, int modifiers)
{
    pointer.onScreen += distance.toFloat();
    // Held buttons stay, but the keys are replaced: a drag begun with shift continues without it
    // unless shift is passed again.
    send (pointer.modifiers.withOnlyMouseButtons().withFlags (modifiers));
}

void release()
{
    send (pointer.modifiers.withoutMouseButtons());
    juce::ModifierKeys::currentModifiers = {};
}

void click (const Spot& spot, int modifiers)
{
    press (spot, modifiers);
    release();
}

void rightClick (const Spot& spot)
{
    click (spot, mods::rightButton);
}

void doubleClick (const Spot& spot, int modifiers)
{
    click (spot, modifiers);
    // No hover() here, since its jump in time would split the clicks. The second press comes one
    // millisecond after the first release.
    send (withButton (modifiers));
    release();
}

void drag (const Spot& from, juce::Point<int> distance, int modifiers)
{
    constexpr auto numSteps = 4;
    press (from, modifiers);

    // Each step is the difference of two rounded totals, so rounding errors cannot add up: a
    // distance of 10 moves by 2, 3, 2 and 3.
    for (int step = 0; step < numSteps; ++step)
        moveBy (distance * (step + 1) / numSteps - distance * step / numSteps, modifiers);

    release();
}

void dragTo (const Spot& from, const Spot& to, int modifiers)
{
    drag (from, (to.onScreen - from.onScreen).roundToInt(), modifiers);
}

void wheel (const Spot& spot, float deltaY, float deltaX, int modifiers)
{
    hover (spot);
    // Set after hover(), which clears the modifiers, and cleared again below so that they don't
    // leak into later events.
    juce::ModifierKeys::currentModifiers = modifiers;

    if (auto* peer = getPeer())
        peer->handleMouseWheel (juce::MouseInputSource::mouse, peer->globalToLocal (pointer.onScreen),
                                ++pointer.milliseconds, { deltaX, deltaY, false, false, false });

    juce::ModifierKeys::currentModifiers = {};
    deliverMessages();
}

void pressKey (int keyCode, int modifiers)
{
    sendKey ({ keyCode, modifiers, 0 });
}

void typeText (const juce::String& text)
{
    for (const auto character : text)
        sendKey ({ (int) character, {}, character });
}

void enterText (const Spot& spot, const juce::String& text)
{
    // The double click must come first, to open the editor and select the old text that the typing
    // replaces.
    doubleClick (spot);
    typeText (text);
    pressKey (juce::KeyPress::returnKey);
}
} // namespace zv::test
