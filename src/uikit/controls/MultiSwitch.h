#pragma once

#include "uikit/controls/SwitchTrack.h"

namespace hwk::UIKit
{
/** A switch that is dragged between several positions: a slider whose owner gives it a stepped range. */
class MultiSwitch : public SkinnedSlider
{
public:
    bool hitTest (int x, int y) override;
    void paint (juce::Graphics&) override;

protected:
    explicit MultiSwitch (Orientation);

private:
    SwitchTrack track;
};

/** The minimum is at the left. */
class HorizontalMultiSwitch : public MultiSwitch
{
public:
    HorizontalMultiSwitch() : MultiSwitch (Orientation::horizontal) {}
};

/** The minimum is at the bottom. */
class VerticalMultiSwitch : public MultiSwitch
{
public:
    VerticalMultiSwitch() : MultiSwitch (Orientation::vertical) {}
};
} // namespace hwk::UIKit
