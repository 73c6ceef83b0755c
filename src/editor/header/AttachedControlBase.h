#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <optional>

namespace zv
{
/** Binds a header control to one host parameter.

    The host may move the parameter on any thread, where the value is only noted; a timer hands it to the control on
    the message thread, to which everything else here belongs.
*/
class AttachedControlBase : private juce::Timer
{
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
    /** Notes what the host sets. A member rather than a base, so that it stops listening before any part of the
        control is destroyed while a host thread may be calling it. */
    class Watcher final : private juce::AudioProcessorValueTreeState::Listener
    {
    public:
        Watcher (juce::AudioProcessorValueTreeState&, juce::RangedAudioParameter&);
        ~Watcher() override;

        /** The newest value, if it has come since the last call. */
        std::optional<float> takeNewValue();

    private:
        void parameterChanged (const juce::String&, float value) override;

        juce::AudioProcessorValueTreeState& state;
        const juce::String parameterID;
        std::atomic<float> lastValue;
        std::atomic<bool> dirty { true };
    };

    void beginGesture();
    void setValueAsPartOfGesture (float value);

    juce::AudioProcessorValueTreeState& state;
    juce::RangedAudioParameter& parameter;
    Watcher watcher { state, parameter };
};
} // namespace zv
