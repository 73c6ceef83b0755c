#pragma once

#include "uikit/controls/KnobSlider.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace hwk::UIKit
{
enum class ControlType
{
    smallKnob = 0,
    smallKnobLight = 1,
    bigKnob = 2,
    bigKnobLight = 3,
    metalKnob = 4,
    horizontalSlider = 6,
    verticalMultiSwitch = 7,
    horizontalMultiSwitch = 8,
    verticalSwitch = 10,
    horizontalSwitch = 11,
    pushButton = 12,
    iconButton = 13
};

/** Makes a control that answers to the left mouse button only, and binds it to a host parameter.

    The owner adds the control as a child and places it. An unknown parameter leaves the control unbound, and an
    unassigned type code makes nothing at all.
*/
class ControlParameterAttachment
{
public:
    /** Only an icon button reads `toggleable`. */
    ControlParameterAttachment (juce::AudioProcessorValueTreeState&, const juce::String& parameterID, ControlType,
                                bool toggleable = false);

    /** Ends the host's gesture if the control is being dragged, as its release will never come. */
    ~ControlParameterAttachment();

    /** The slider or the button, whichever was made. */
    juce::Component* getControl() const;

    /** The control if it is a knob, else null. */
    KnobSlider* getKnob() const;

    void setCentre (int centreX, int centreY, int width, int height);

    // Each attachment follows its control, so that it lets go while the control still exists.
    std::unique_ptr<SkinnedSlider> slider;
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> sliderAttachment;
    std::unique_ptr<juce::Button> button;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> buttonAttachment;
    const ControlType controlType;

private:
    juce::RangedAudioParameter* const parameter;
};
} // namespace hwk::UIKit
