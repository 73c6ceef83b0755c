#pragma once

#include "skin/LayoutHelperWrapper.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace zv
{
/** A live bar for a value of -1 to 1, growing from the middle: right or up for positive values. Message thread. */
class LFOvisualisation : public juce::Component, private juce::Timer
{
public:
    LFOvisualisation (std::function<double()> valueSource, bool isHorizontal);

    void paint (juce::Graphics&) override;

private:
    void timerCallback() override;

    const std::function<double()> source;
    const bool horizontal;
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();
};
} // namespace zv
