/*
 * Builds the rotary knobs from a table and three switches by hand, keeping each in a map under its
 * parameter ID and making it a child of the window. The same table drives the later passes,
 * setLightKnobs and setupKnobPopups, so a new row is picked up by all of them. Its bounds still
 * have to be set in HeaderControls, and that must happen before the bubbles are aimed.
 */
#include "editor/header/HeaderKnobs.h"

namespace zv
{
namespace
{
using hwk::UIKit::ControlType;
using hwk::UIKit::DotMode;
using enum ControlType;

// Both none and eitherSide leave the knob's look and feel alone, but only none goes without a
// bubble.
enum class Bubble
{
    none,
    left,
    right,
    eitherSide
};

struct KnobSetUp
{
    const char* parameterID;
    ControlType type;
    double sweepDegrees; // centred on twelve o'clock
    int dotCount;
    DotMode dotMode;
    double hueDegrees;
    // Where this is false, the knob is told to be unlit under every skin, as filter_offset and
    // plate_send are.
    bool turnsLight; // with the skin's "LightKnobs"
    Bubble bubble;
    int bubbleX; // where the bubble points, in layout units from the knob's left edge
};

// clang-format off
constexpr KnobSetUp knobSetUps[] {
    // parameter              type       sweep  dots                          hue    light  bubble
    { "gain",                 bigKnob,   270.0, 25, DotMode::bipolarReversed,   0.0, true,  Bubble::eitherSide,  35 },
    { "safety_limit_hold",    smallKnob, 290.0,  2, DotMode::none,              0.0, true,  Bubble::left,        15 },
    { "safety_limit_release", smallKnob, 290.0,  2, DotMode::none,              0.0, true,  Bubble::left,        15 },
    { "filter_offset",        metalKnob, 290.0, 41, DotMode::bipolarPlain,      0.0, false, Bubble::right,      150 },
    { "macro_1",              smallKnob, 290.0, 25, DotMode::bipolar,           0.0, true,  Bubble::left,        10 },
    { "macro_2",              smallKnob, 290.0, 25, DotMode::bipolar,           0.0, true,  Bubble::left,        10 },
    { "macro_3",              smallKnob, 290.0, 25, DotMode::bipolar,           0.0, true,  Bubble::left,        10 },
    { "macro_4",              smallKnob, 290.0, 25, DotMode::bipolar,           0.0, true,  Bubble::left,        10 },
    { "delay_send",           smallKnob, 290.0, 25, DotMode::fillFromStart,     0.0, true,  Bubble::right,       75 },
    { "reverb_send",          smallKnob, 290.0, 25, DotMode::fillFromStart,     0.0, true,  Bubble::right,       75 },
    { "plate_send",           smallKnob, 290.0, 25, DotMode::fillFromStart,     0.0, false, Bubble::none,         0 },
    { "filter_cutoff",        bigKnob,   290.0, 25, DotMode::fillFromStart,     0.0, true,  Bubble::eitherSide,  40 },
    { "filter_res",           smallKnob, 290.0, 19, DotMode::fillFromStart,    60.0, true,  Bubble::eitherSide,  10 },
    { "filter_drive",         smallKnob, 290.0, 11, DotMode::fillFromStart,   -20.0, true,  Bubble::eitherSide,  10 },
};
// clang-format on

constexpr double twelveOClock = 720.0;
} // namespace

HeaderKnobs::HeaderKnobs (juce::Component& window, juce::AudioProcessorValueTreeState& apvts, Undo& undoHistory)
    : parent (window), state (apvts), undo (undoHistory)
{
    for (const auto& setUp : knobSetUps)
    {
        auto& knob = *add (setUp.parameterID, setUp.type).getKnob();
        // 720 degrees is two whole turns, so it points the same way as 0 while the start of the
        // travel stays positive. A sweep of 290 runs from 575 to 865, and the gain knob's 270 from
        // 585 to 855.
        knob.setTravel (twelveOClock - setUp.sweepDegrees / 2.0, twelveOClock + setUp.sweepDegrees / 2.0);
        knob.setRing (setUp.dotCount, setUp.dotMode);
        knob.setHue (setUp.hueDegrees);

        if (setUp.bubble == Bubble::left)
            knob.setLookAndFeel (&leftPopupsLaF);
        else if (setUp.bubble == Bubble::right)
            knob.setLookAndFeel (&rightPopupsLaF);
    }

    add ("safety_limit", horizontalSwitch);
    add ("filter_range", horizontalMultiSwitch).slider->setSliderStyle (juce::Slider::LinearHorizontal);
    add ("auto_machine", horizontalSwitch).button->setTooltip ("Automatically advance whilst note held");
}

// The attachment is constructed inside the map, whose nodes do not move, so the returned reference
// stays valid while further controls are added. An ID added twice would give back the first
// attachment and ignore the new type.
hwk::UIKit::ControlParameterAttachment& HeaderKnobs::add (const char* parameterID, ControlType type)
{
    auto& attachment = attachments.try_emplace (parameterID, state, parameterID, type).first->second;
    attachment.getControl()->setComponentID (parameterID);
    parent.addAndMakeVisible (attachment.getControl());

    // Only attachments that hold a slider pause the undo history. filter_range is one of them,
    // although it is a switch.
    if (auto* slider = attachment.slider.get())
    {
        slider->onMouseDown = [this] (const juce::MouseEvent&) { undo.paused = true; };
        slider->onMouseUp = [this] (const juce::MouseEvent&) { undo.paused = false; };
    }

    return attachment;
}

// Unlike the map's own operator, this one never inserts: an ID that was not added makes at() throw
// std::out_of_range.
juce::Component& HeaderKnobs::operator[] (const juce::String& parameterID) const
{
    return *attachments.at (parameterID).getControl();
}

void HeaderKnobs::setLightKnobs (bool light)
{
    // Walking the table instead of the map leaves out the three switches, which are not set up as
    // knobs.
    for (const auto& setUp : knobSetUps)
        attachments.at (setUp.parameterID).getKnob()->setLight (light && setUp.turnsLight);
}

void HeaderKnobs::setupKnobPopups (UiScale scale)
{
    for (const auto& setUp : knobSetUps)
    {
        auto& knob = *attachments.at (setUp.parameterID).getKnob();

        // bubbleX is in layout units and has to be scaled, whereas the height is already in
        // pixels. It is read here once, so a knob that is resized later needs another call.
        if (setUp.bubble != Bubble::none)
            knob.enableValueBubble (&parent, juce::Point (scale (setUp.bubbleX), knob.getHeight() / 2));
    }
}
} // namespace zv
