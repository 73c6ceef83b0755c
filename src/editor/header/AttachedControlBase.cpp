#include "editor/header/AttachedControlBase.h"

namespace zv
{
AttachedControlBase::AttachedControlBase (juce::AudioProcessorValueTreeState& apvts, const juce::String& parameterID)
    : state (apvts),
      parameter (*apvts.getParameter (parameterID)),
      lastValue (parameter.convertFrom0to1 (parameter.getValue()))
{
    state.addParameterListener (parameter.paramID, this);
    startTimer (100);
}

AttachedControlBase::~AttachedControlBase()
{
    state.removeParameterListener (parameter.paramID, this);
}

void AttachedControlBase::parameterChanged (const juce::String&, float value)
{
    if (! std::isfinite (value))
        return;

    lastValue = value;
    dirty = true;
}

void AttachedControlBase::showLatestValue()
{
    if (dirty.exchange (false))
        setValue (lastValue);
}

void AttachedControlBase::writeValue (float value)
{
    beginGesture();
    setValueAsPartOfGesture (value);
    parameter.endChangeGesture();
    showLatestValue();
}

void AttachedControlBase::beginGesture()
{
    if (state.undoManager != nullptr)
        state.undoManager->beginNewTransaction();

    parameter.beginChangeGesture();
}

void AttachedControlBase::setValueAsPartOfGesture (float value)
{
    const auto normalised = parameter.convertTo0to1 (value);

    if (! juce::exactlyEqual (normalised, parameter.getValue()))
        parameter.setValueNotifyingHost (normalised);
}
} // namespace zv
