#pragma once

#include "model/Controller.h"

namespace zv
{
/** A tab of the LFO panel. Turning one on turns its siblings off. Message thread. */
class LFOSelect : public juce::ToggleButton
{
public:
    LFOSelect (const juce::String& text, Controller& controller);

    void paintButton (juce::Graphics&, bool isHovered, bool isDown) override;

private:
    Controller& controller;
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();
};
} // namespace zv
