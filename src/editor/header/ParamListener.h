#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>

namespace hwk::Utils
{
/** Passes a parameter's normalised value to a callback for as long as it lives.
    The callback runs on whatever thread moved the parameter, which may be the audio thread.
*/
class ParamListener final : private juce::AudioProcessorParameter::Listener
{
public:
    ParamListener (juce::AudioProcessorParameter& parameterToWatch, std::function<void (float)> onChange)
        : parameter (parameterToWatch), callback (std::move (onChange))
    {
        parameter.addListener (this);
    }

    ~ParamListener() override { parameter.removeListener (this); }

private:
    void parameterValueChanged (int, float value) override { callback (value); }
    void parameterGestureChanged (int, bool) override {}

    juce::AudioProcessorParameter& parameter;
    const std::function<void (float)> callback;

    JUCE_DECLARE_NON_COPYABLE (ParamListener)
};
} // namespace hwk::Utils
