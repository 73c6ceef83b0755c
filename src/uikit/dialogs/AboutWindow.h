#pragma once

#include "uikit/dialogs/AboutScroller.h"

namespace hwk
{
/** Rolls the credits upwards while it is on the screen. The left button brakes them, the right one speeds them up. */
class AboutWindow final : public juce::Component, public juce::Timer, private juce::ComponentMovementWatcher
{
public:
    AboutWindow();

    void setText (const juce::String& text);

    /** Puts the first line just below the visible area. */
    void restart();

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void resized() override;
    void timerCallback() override;

private:
    using ComponentMovementWatcher::componentMovedOrResized;
    using ComponentMovementWatcher::componentVisibilityChanged;

    void componentMovedOrResized (bool, bool) override {}
    void componentPeerChanged() override {}
    void componentVisibilityChanged() override;

    void scrollTo (float newOffset);

    AboutScroller scroller;
    float offset = 0.0f;
    int speed, targetSpeed; ///< in twentieths of a pixel per tick
};
} // namespace hwk
