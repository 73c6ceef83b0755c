/*
 * Moves the strip of credits up on each timer tick and starts it again from the bottom once it has
 * left the top. The mouse handlers set only targetSpeed; the timer brings speed towards it.
 */
#include "uikit/dialogs/AboutWindow.h"

namespace hwk
{
namespace
{
constexpr float pixelsPerSpeedStep = 0.05f;
constexpr int normalSpeed = 10, topSpeed = 34;
constexpr int tickMilliseconds = 33, textInset = 10;
} // namespace

AboutWindow::AboutWindow() : ComponentMovementWatcher (this), speed (normalSpeed), targetSpeed (normalSpeed)
{
    addAndMakeVisible (scroller);
}

void AboutWindow::setText (const juce::String& text)
{
    scroller.setText (text);
    restart();
}

void AboutWindow::restart()
{
    scrollTo ((float) getHeight());
}

void AboutWindow::mouseDown (const juce::MouseEvent& event)
{
    targetSpeed = event.mods.isRightButtonDown() ? topSpeed : 0;
}

void AboutWindow::mouseUp (const juce::MouseEvent&)
{
    targetSpeed = normalSpeed;
}

void AboutWindow::resized()
{
    scroller.fitToWidth (getWidth() - 2 * textInset);
    restart();
}

void AboutWindow::timerCallback()
{
    // The speed changes by one step per tick, so going from 10 to 34 takes 24 ticks, about 0.8
    // seconds.
    speed += juce::jlimit (-1, 1, targetSpeed - speed);
    scrollTo (offset - (float) speed * pixelsPerSpeedStep);

    if (offset < (float) -scroller.getHeight())
        restart();
}

void AboutWindow::componentVisibilityChanged()
{
    if (isShowing())
        startTimer (tickMilliseconds);
    else
        stopTimer();
}

void AboutWindow::scrollTo (float newOffset)
{
    // The fraction is kept here because the normal speed is half a pixel per tick, while the
    // component's position is whole pixels.
    offset = newOffset;
    scroller.setTopLeftPosition (textInset, (int) offset);
}
} // namespace hwk
