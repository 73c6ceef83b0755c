#pragma once

#include "uikit/images/Artwork.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace zv
{
/** The lamp of the safety limiter: green while it is on, fading to amber while it catches peaks. Message thread. */
class LimiterLight final : public juce::Component, public juce::Timer
{
public:
    /** The function tells whether the limiter has clipped since it was last asked. */
    explicit LimiterLight (std::function<bool()> takeClipFlag);

    /** Whether the limiter is switched on. The lamp is dark otherwise. */
    void setActive (bool shouldBeActive);

    /** 0 for green to 1 for amber. */
    float getLevel() const { return (float) levelSteps / (float) fadeTicks; }

    void paint (juce::Graphics&) override;
    void timerCallback() override;

private:
    static constexpr int fadeTicks = 10;

    const std::function<bool()> hasClipped;
    const hwk::UIKit::Artwork darkLamp { "limiter_lamp__off_png" };
    const hwk::UIKit::Artwork greenLamp { "limiter_lamp__on_png", 80.0f };
    const hwk::UIKit::Artwork amberLamp { "limiter_lamp__on_png", 25.0f };
    int levelSteps = 0;
    int holdTicks = 0;
    bool active = false;
};
} // namespace zv
