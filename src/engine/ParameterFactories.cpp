/*
 * Builds float and switch parameters whose text comes from a function or a pair of names given by
 * the caller. The cutoff and resonance makers only fix a range and a text, then go through
 * floatParamFactory.
 */
#include "engine/ParameterFactories.h"

#include "model/Units.h"

namespace hwk::Factories
{
std::unique_ptr<juce::AudioParameterFloat> floatParamFactory (const juce::ParameterID& id, const juce::String& name,
                                                              const juce::NormalisableRange<float>& range,
                                                              float defaultValue, ValueText text)
{
    // The parameter keeps the function for its whole life, hence the move into the lambda. The
    // unnamed int is the host's maximum text length, which is not applied, so texts should be
    // short.
    const auto attributes = juce::AudioParameterFloatAttributes().withStringFromValueFunction (
        [text = std::move (text)] (float value, int) { return text (value); });

    return std::make_unique<juce::AudioParameterFloat> (id, name, range, defaultValue, attributes);
}

std::unique_ptr<juce::AudioParameterFloat> filterCutoffParamFactory (const juce::String& id, const juce::String& name,
                                                                     float min, float max, float defaultValue)
{
    return floatParamFactory ({ id, 1 }, name, { min, max, 0.001f }, defaultValue, zv::cutoffText);
}

std::unique_ptr<juce::AudioParameterFloat> filterResonanceParamFactory (const juce::String& id,
                                                                        const juce::String& name)
{
    // The stored value is a proportion and only the text is scaled: 0.25 reads as 25%.
    return floatParamFactory ({ id, 1 }, name, { 0.0f, 1.0f, 0.001f }, 0.0f,
                              [] (float value) { return zv::wholeText (100.0f * value) + "%"; });
}

std::unique_ptr<juce::AudioParameterBool> switchParamFactory (const juce::ParameterID& id, const juce::String& name,
                                                              const juce::String& onText, const juce::String& offText)
{
    // Both names are captured by value, since the host asks for the text long after the caller's
    // strings are gone.
    const auto attributes = juce::AudioParameterBoolAttributes().withStringFromValueFunction (
        [onText, offText] (bool on, int) { return on ? onText : offText; });

    return std::make_unique<juce::AudioParameterBool> (id, name, false, attributes);
}
} // namespace hwk::Factories
