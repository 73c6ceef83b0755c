#pragma once

#include "engine/LFOwithParameters.h"
#include "model/Controller.h"
#include "modulation/LFOvisualisation.h"
#include "uikit/controls/ControlParameterAttachment.h"

#include <array>

namespace zv
{
/** The eight controls and the meter of one LFO, over its painted scales. It covers the whole panel. Message thread. */
class LFOPage : public juce::Component
{
public:
    /** The look-and-feel is for the knobs, and must outlive the page. */
    LFOPage (juce::AudioProcessorValueTreeState& parameterTree, Controller& controller,
             const hwk::Legacy::LFOwithParameters& lfo, juce::LookAndFeel& knobLook);

    std::array<hwk::UIKit::KnobSlider*, 4> getKnobs() const;

    /** How far the shape icons have scrolled, as an index into the wave tables. */
    void setIconPhase (int phase);

    void paint (juce::Graphics&) override;
    void resized() override;

    /** A click on an icon chooses its shape. */
    void mouseUp (const juce::MouseEvent&) override;

private:
    using Attachment = hwk::UIKit::ControlParameterAttachment;

    Attachment createLfoAttachment (const char* idSuffix, hwk::UIKit::ControlType type) const;
    void addControl (Attachment& attachment, const juce::String& name, const juce::String& tooltip = {});

    juce::AudioProcessorValueTreeState& parameters;
    Controller& controller;
    const juce::String idPrefix;
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();
    const std::shared_ptr<const hwk::Legacy::LFO::LookUpTables> waveTables =
        hwk::Legacy::LFO::LookUpTables::getInstance();

    LFOvisualisation meter;
    Attachment speed = createLfoAttachment ("_speed", hwk::UIKit::ControlType::smallKnob);
    Attachment amount = createLfoAttachment ("_amount", hwk::UIKit::ControlType::smallKnob);
    Attachment sync = createLfoAttachment ("_sync", hwk::UIKit::ControlType::horizontalSwitch);
    Attachment shape = createLfoAttachment ("_shape", hwk::UIKit::ControlType::horizontalMultiSwitch);
    Attachment reset = createLfoAttachment ("_reset", hwk::UIKit::ControlType::horizontalSwitch);
    Attachment slew = createLfoAttachment ("_slew", hwk::UIKit::ControlType::smallKnob);
    Attachment unipolar = createLfoAttachment ("_unipolar", hwk::UIKit::ControlType::horizontalSwitch);
    Attachment offset = createLfoAttachment ("_offset", hwk::UIKit::ControlType::smallKnob);
    int iconPhase = 0;
    std::pair<bool, int> shownSyncAndShape;
};
} // namespace zv
