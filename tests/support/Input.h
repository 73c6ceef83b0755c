#pragma once

#include "support/PointerGrab.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** Mouse and keyboard input that enters through the window's peer, as a user's does: hit tests, z-order, modal
    state, focus and click counts all apply. Events carry their own clock, so load never splits or joins clicks.
    Every function delivers the messages that its events post.
*/
namespace zv::test
{
/** Puts a component, which must have a size, on the screen with the keyboard focus for as long as this lives. */
class Window
{
public:
    explicit Window (juce::Component& content);
    ~Window();

private:
    PointerGrab grab;
    juce::Component::SafePointer<juce::Component> shown;
};

/** Where an event goes: a point in a component's coordinates, or its centre.
    Aiming at the centre fails the test when the component is hidden or covered there.
*/
struct Spot
{
    Spot (juce::Component& component);
    Spot (juce::Component& component, int x, int y);
    Spot (juce::Component& component, juce::Point<int> point) : Spot (component, point.x, point.y) {}

    juce::Point<float> onScreen;
    juce::Component::SafePointer<juce::Component> window;
};

/** Combine with |. The left button is meant unless another is named. */
namespace mods
{
constexpr int shift = juce::ModifierKeys::shiftModifier;
constexpr int ctrl = juce::ModifierKeys::ctrlModifier;
constexpr int alt = juce::ModifierKeys::altModifier;
constexpr int rightButton = juce::ModifierKeys::rightButtonModifier;
constexpr int middleButton = juce::ModifierKeys::middleButtonModifier;
} // namespace mods

void hover (const Spot&);
void click (const Spot&, int modifiers = 0);
void rightClick (const Spot&);
void doubleClick (const Spot&, int modifiers = 0);

/** Presses, moves in a few steps, and releases. */
void drag (const Spot& from, juce::Point<int> distance, int modifiers = 0);
void dragTo (const Spot& from, const Spot& to, int modifiers = 0);

/** The steps of a drag, for looking at things while the button is held. */
void press (const Spot&, int modifiers = 0);
void moveBy (juce::Point<int> distance, int modifiers = 0);
void release();

/** One wheel event; a positive `deltaY` is away from the user. */
void wheel (const Spot&, float deltaY, float deltaX = 0.0f, int modifiers = 0);

/** Sends a key, such as `juce::KeyPress::returnKey` or 'Z', to whatever has the focus in the newest `Window`. */
void pressKey (int keyCode, int modifiers = 0);
void typeText (const juce::String& text);

/** Double-clicks a number field or a label, types over its text and presses return. */
void enterText (const Spot&, const juce::String& text);
} // namespace zv::test
