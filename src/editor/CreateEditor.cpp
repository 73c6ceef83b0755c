/*
 * Gives the caller JUCE's generic editor, which it then owns.
 */
#include "plugin/ZentrovaAudioProcessor.h"

juce::AudioProcessorEditor* ZentrovaAudioProcessor::createEditor()
{
    return new juce::GenericAudioProcessorEditor (*this);
}
