#pragma once

#include "uikit/controls/SwitchTrack.h"

namespace hwk::UIKit
{
/** A two-position switch. Releasing the left button flips its toggle state and calls `onClick` at once. */
class Switch : public juce::Button
{
public:
    void mouseUp (const juce::MouseEvent&) override;
    bool hitTest (int x, int y) override;
    void paintButton (juce::Graphics&, bool highlighted, bool down) override;

protected:
    explicit Switch (Orientation);

private:
    SwitchTrack track;
};

/** On is at the right. */
class HorizontalSwitch : public Switch
{
public:
    HorizontalSwitch() : Switch (Orientation::horizontal) {}
};

/** On is at the top. */
class VerticalSwitch : public Switch
{
public:
    VerticalSwitch() : Switch (Orientation::vertical) {}
};
} // namespace hwk::UIKit
