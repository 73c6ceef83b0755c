#pragma once

#include "model/Units.h"
#include "uikit/controls/SmallKnob.h"

#include <optional>

namespace zv
{
using hwk::UIKit::DotMode;

/** How a knob of a row editor or an insert panel is set up. */
struct KnobSetup
{
    const char* label;
    double minimum, maximum;
    std::optional<double> defaultValue; // where a double click or an Alt-click takes it
    int numDots;
    DotMode dotMode;
    juce::String (*text) (double value);
    double step = 0.0;
};

/** The gain of a sample row or an amplitude row. */
inline constexpr KnobSetup gainKnobSetup { "Gain", -24.0, 6.0, 0.0, 21, DotMode::bipolarReversed, decibelsText };

/** A small knob that shows and edits one value of a list row. Its label is its component name. */
class RowKnob final : public hwk::UIKit::SmallKnob
{
public:
    explicit RowKnob (const KnobSetup& setup);

    /** Shows the row's value without calling `onValueChange`, so that nothing is written back. */
    void show (double value) { setValue (value, juce::dontSendNotification); }
};
} // namespace zv
