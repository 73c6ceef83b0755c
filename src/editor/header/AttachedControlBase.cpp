/*
 * Carries values between a host parameter and a control. The Watcher notes changes on whatever
 * thread they come, and showLatestValue() passes the newest to setValue(), from the timer or right
 * after a write.
 */
#include "editor/header/AttachedControlBase.h"

namespace zv
{
// The parameter must exist, as the pointer that getParameter() returns is dereferenced unchecked.
AttachedControlBase::AttachedControlBase (juce::AudioProcessorValueTreeState& apvts, const juce::String& parameterID)
    : state (apvts), parameter (*apvts.getParameter (parameterID))
{
    startTimer (100);
}

void AttachedControlBase::showLatestValue()
{
    if (const auto value = watcher.takeNewValue())
        setValue (*value);
}

void AttachedControlBase::writeValue (float value)
{
    beginGesture();
    setValueAsPartOfGesture (value);
    parameter.endChangeGesture();
    // Shows the written value now instead of at the next timer tick, up to 100 ms later.
    showLatestValue();
}

void AttachedControlBase::beginGesture()
{
    // Starts a new transaction so that each gesture can be undone on its own.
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

//==============================================================================
AttachedControlBase::Watcher::Watcher (juce::AudioProcessorValueTreeState& apvts, juce::RangedAudioParameter& parameter)
    : state (apvts), parameterID (parameter.paramID), lastValue (parameter.convertFrom0to1 (parameter.getValue()))
{
    state.addParameterListener (parameterID, this);
}

AttachedControlBase::Watcher::~Watcher()
{
    state.removeParameterListener (parameterID, this);
}

std::optional<float> AttachedControlBase::Watcher::takeNewValue()
{
    // The flag is cleared before the value is read. A value that arrives in between is shown twice
    // at worst, but never missed.
    if (! dirty.exchange (false))
        return std::nullopt;

    return lastValue.load();
}

void AttachedControlBase::Watcher::parameterChanged (const juce::String&, float value)
{
    if (! std::isfinite (value))
        return;

    // The value is stored before the flag. The other way round, a reader could clear the flag and
    // still take the old value.
    lastValue = value;
    dirty = true;
}
} // namespace zv
