/*
 * Gives the framework a new processor on each call, which the caller then owns.
 */
#include "plugin/ZentrovaAudioProcessor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new ZentrovaAudioProcessor();
}
