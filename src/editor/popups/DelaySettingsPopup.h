/*
 * Supplies only a table; the base class builds, places and labels the controls. Knobs are 100
 * units wide and switches 80, so the switch at x = 70 and its label at x = 60 share the centre
 * 110.
 */
#pragma once

#include "editor/popups/SettingsPopup.h"

namespace zv
{
/** The settings of the global delay. */
class DelaySettingsPopup final : public SettingsPopup
{
public:
    DelaySettingsPopup (juce::AudioProcessorValueTreeState& apvts, Controller& document)
        : SettingsPopup (apvts, document, { "Delay settings", { 400, 300 }, hwk::Fonts::regular, settings })
    {
    }

private:
    static constexpr Setting settings[] {
        { "delay_time", "Time", knob, { 60, 70 }, juce::Point { 60, 60 } },
        { "delay_feedback", "Feedback", knob, { 245, 70 }, juce::Point { 245, 60 } },
        { "delay_sync", "Sync", toggle, { 70, 190 }, juce::Point { 60, 170 } },
        { "delay_pingpong", "Ping-pong", toggle, { 255, 190 }, juce::Point { 245, 170 } },
    };
};
} // namespace zv
