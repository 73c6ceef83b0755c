#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zv
{
/** The veil that darkens the waveform outside the markers. Clicks pass through it. */
class Dimmer final : public juce::Component
{
public:
    Dimmer() { setInterceptsMouseClicks (false, false); }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0x99000000)); }
};
} // namespace zv
