#pragma once

#include "skin/LayoutHelperWrapper.h"

namespace zv
{
/** Tints the range that is being dragged out on the waveform. Clicks pass through it. */
class Overlay final : public juce::Component
{
public:
    Overlay() { setInterceptsMouseClicks (false, false); }

    void paint (juce::Graphics& g) override { g.fillAll (layout->getSkinColour ("ColourWaveformOverlay")); }

private:
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();
};
} // namespace zv
