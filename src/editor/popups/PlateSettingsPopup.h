/*
 * Supplies a table of five knobs without label places, so the base class puts each label under its
 * knob. The knobs are 100 units wide and 100 apart, filling x = 50 to 550 of the 600.
 */
#pragma once

#include "editor/popups/SettingsPopup.h"

namespace zv
{
/** The settings of the plate reverb. */
class PlateSettingsPopup final : public SettingsPopup
{
public:
    PlateSettingsPopup (juce::AudioProcessorValueTreeState& apvts, Controller& document)
        : SettingsPopup (apvts, document, { "Plate settings", { 600, 200 }, hwk::Fonts::regular, settings })
    {
    }

private:
    static constexpr Setting settings[] {
        { "plate_size", "Size", knob, { 50, 55 } },           { "plate_decay", "Decay", knob, { 150, 55 } },
        { "plate_damping", "Damping", knob, { 250, 55 } },    { "plate_lowpass", "LowPass", knob, { 350, 55 } },
        { "plate_predelay", "Pre-Delay", knob, { 450, 55 } },
    };
};
} // namespace zv
