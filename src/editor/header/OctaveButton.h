#pragma once

#include "model/Controller.h"

namespace zv
{
/** One digit of the arpeggiator's octave range. Message thread. */
class OctaveButton final : public juce::ToggleButton
{
public:
    OctaveButton (int index, Controller&);

    void paintButton (juce::Graphics&, bool highlighted, bool down) override;

private:
    Controller& controller;
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();
};
} // namespace zv
