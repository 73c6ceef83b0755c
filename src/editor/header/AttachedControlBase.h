#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

namespace zv
{
/** Binds a header control to one host parameter.

    The host may move the parameter on any thread, where the value is only noted; a timer hands it to the control on
    the message thread, to which everything else here belongs.
*/
class AttachedControlBase : private juce::AudioProcessorValueTreeState::Listener, private juce::Timer
{
public:
    ~AttachedControlBase() override;

protected:
    AttachedControlBase (juce::AudioProcessorValueTreeState&, const juce::String& parameterID);

    /** Shows the parameter's real value, which for a choice is its index. Must not write it back. */
    virtual void setValue (float value) = 0;

    /** Calls setValue if the parameter has moved since the last call. A control's constructor ends with it. */
    void showLatestValue();

    /** Writes a real value as one complete host gesture. */
    void writeValue (float value);

    void timerCallback() override { showLatestValue(); }

private:
    void parameterChanged (const juce::String&, float value) override;

    void beginGesture();
    void setValueAsPartOfGesture (float value);

    juce::AudioProcessorValueTreeState& state;
    juce::RangedAudioParameter& parameter;
    std::atomic<float> lastValue;
    std::atomic<bool> dirty { true };
};
} // namespace zv
