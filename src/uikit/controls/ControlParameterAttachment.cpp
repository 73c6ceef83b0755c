/*
 * Turns a control type into a widget and ties it to a parameter of the plug-in's state. The
 * constructor fills either `slider` or `button`, then makes the matching JUCE attachment, which
 * carries values both ways from then on. The destructor closes a gesture that a drag has left
 * open.
 */
#include "uikit/controls/ControlParameterAttachment.h"

#include "uikit/controls/BigKnob.h"
#include "uikit/controls/HorizontalSlider.h"
#include "uikit/controls/IconButton.h"
#include "uikit/controls/LeftClickOnly.h"
#include "uikit/controls/MetalKnob.h"
#include "uikit/controls/MultiSwitch.h"
#include "uikit/controls/PushButton.h"
#include "uikit/controls/SmallKnob.h"
#include "uikit/controls/Switch.h"

namespace hwk::UIKit
{
namespace
{
// LeftClickOnly inherits the control's constructors, so the arguments go straight to the control's
// own.
template <typename Control, typename... Arguments>
auto make (Arguments... arguments)
{
    return std::make_unique<LeftClickOnly<Control>> (arguments...);
}
} // namespace

ControlParameterAttachment::ControlParameterAttachment (juce::AudioProcessorValueTreeState& state,
                                                        const juce::String& parameterID, ControlType type,
                                                        bool toggleable)
    : controlType (type), parameter (state.getParameter (parameterID))
{
    // The codes have gaps: a 5 or a 9 matches no case, and both pointers stay null.
    switch (type)
    {
        case ControlType::smallKnob: slider = make<SmallKnob> (false); break;
        case ControlType::smallKnobLight: slider = make<SmallKnob> (true); break;
        case ControlType::bigKnob: slider = make<BigKnob> (false); break;
        case ControlType::bigKnobLight: slider = make<BigKnob> (true); break;
        case ControlType::metalKnob: slider = make<MetalKnob>(); break;
        case ControlType::horizontalSlider: slider = make<HorizontalSlider>(); break;
        case ControlType::verticalMultiSwitch: slider = make<VerticalMultiSwitch>(); break;
        case ControlType::horizontalMultiSwitch: slider = make<HorizontalMultiSwitch>(); break;
        case ControlType::verticalSwitch: button = make<VerticalSwitch>(); break;
        case ControlType::horizontalSwitch: button = make<HorizontalSwitch>(); break;
        case ControlType::pushButton: button = make<PushButton>(); break;
        case ControlType::iconButton: button = make<IconButton> (toggleable); break;
    }

    if (parameter == nullptr)
        return;

    using State = juce::AudioProcessorValueTreeState;

    if (slider != nullptr)
        sliderAttachment = std::make_unique<State::SliderAttachment> (state, parameterID, *slider);
    else if (button != nullptr)
        buttonAttachment = std::make_unique<State::ButtonAttachment> (state, parameterID, *button);
}

ControlParameterAttachment::~ControlParameterAttachment()
{
    // A slider attachment is made only when both the slider and the parameter exist, so the first
    // test also covers the two pointers used after it. JUCE gives -1 for the thumb when no drag is
    // on.
    if (sliderAttachment != nullptr && slider->getThumbBeingDragged() >= 0)
        parameter->endChangeGesture();
}

juce::Component* ControlParameterAttachment::getControl() const
{
    if (slider != nullptr)
        return slider.get();

    return button.get();
}

KnobSlider* ControlParameterAttachment::getKnob() const
{
    // Gives null for a fader or a multi-switch, and also when a button was made, as casting a null
    // pointer yields null.
    return dynamic_cast<KnobSlider*> (slider.get());
}

void ControlParameterAttachment::setCentre (int centreX, int centreY, int width, int height)
{
    // Halves round towards zero: a width of 101 centred at 200 runs from 150 to 251.
    if (auto* control = getControl())
        control->setBounds (centreX - width / 2, centreY - height / 2, width, height);
}
} // namespace hwk::UIKit
