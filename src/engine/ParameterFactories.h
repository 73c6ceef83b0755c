#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <memory>

/** Makers of the host parameters that have a value text of their own. */
namespace hwk::Factories
{
/** Turns a value in the parameter's own units into what the host shows. */
using ValueText = std::function<juce::String (float)>;

std::unique_ptr<juce::AudioParameterFloat> floatParamFactory (const juce::ParameterID& id, const juce::String& name,
                                                              const juce::NormalisableRange<float>& range,
                                                              float defaultValue, ValueText text);

std::unique_ptr<juce::AudioParameterFloat> filterCutoffParamFactory (const juce::String& id, const juce::String& name,
                                                                     float min, float max, float defaultValue);

std::unique_ptr<juce::AudioParameterFloat> filterResonanceParamFactory (const juce::String& id,
                                                                        const juce::String& name);

/** A switch that starts off and names its two states. */
std::unique_ptr<juce::AudioParameterBool> switchParamFactory (const juce::ParameterID& id, const juce::String& name,
                                                              const juce::String& onText, const juce::String& offText);
} // namespace hwk::Factories
