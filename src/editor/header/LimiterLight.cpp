/*
 * Polls the clip function every 40 ms and cross-fades two lamp pictures over a dark one, moving
 * levelSteps by at most one step per tick.
 */
#include "editor/header/LimiterLight.h"

namespace zv
{
LimiterLight::LimiterLight (std::function<bool()> takeClipFlag) : hasClipped (std::move (takeClipFlag))
{
    setInterceptsMouseClicks (false, false);
    startTimer (40);
}

void LimiterLight::setActive (bool shouldBeActive)
{
    active = shouldBeActive;
    repaint();
}

void LimiterLight::timerCallback()
{
    if (hasClipped())
        holdTicks = fadeTicks;

    // A single clip sets holdTicks to 10, so levelSteps climbs from 0 to 10 in ten ticks, about
    // 400 ms, and falls back over the next ten. Further clips renew the hold.
    const auto newSteps = std::clamp (levelSteps + (holdTicks > 0 ? 1 : -1), 0, fadeTicks);
    holdTicks = std::max (0, holdTicks - 1);

    if (std::exchange (levelSteps, newSteps) != newSteps)
        repaint();
}

void LimiterLight::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();
    darkLamp.draw (g, area);

    if (! active)
        return;

    g.setOpacity (1.0f - getLevel());
    greenLamp.draw (g, area);
    g.setOpacity (getLevel());
    amberLamp.draw (g, area);
}
} // namespace zv
