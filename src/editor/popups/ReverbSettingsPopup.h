/*
 * Supplies only a table for the base class to build from. Labels start 10 units above the knobs
 * and 20 above the switch, whose x = 255 centres its 80 units at 295, like the label box at x =
 * 245.
 */
#pragma once

#include "editor/popups/SettingsPopup.h"

namespace zv
{
/** The settings of the global reverb. */
class ReverbSettingsPopup final : public SettingsPopup
{
public:
    ReverbSettingsPopup (juce::AudioProcessorValueTreeState& apvts, Controller& document)
        : SettingsPopup (apvts, document, { "Reverb settings", { 400, 300 }, hwk::Fonts::semiBold, settings })
    {
    }

private:
    static constexpr Setting settings[] {
        { "reverb_size", "Size", knob, { 60, 70 }, juce::Point { 60, 60 } },
        { "reverb_damping", "Damping", knob, { 245, 70 }, juce::Point { 245, 60 } },
        { "reverb_width", "Width", knob, { 60, 180 }, juce::Point { 60, 170 } },
        { "reverb_freeze", "Freeze", toggle, { 255, 190 }, juce::Point { 245, 170 } },
    };
};
} // namespace zv
