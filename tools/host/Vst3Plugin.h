/*
 * Declares the VST3 form of Plugin, which is also the play head that its own instance asks for the
 * song's position.
 */
#pragma once

#include "host/Plugin.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace zv::host
{
/** A VST3 plug-in, through JUCE's hosting classes. */
class Vst3Plugin final : public Plugin, private juce::AudioPlayHead
{
public:
    explicit Vst3Plugin (const juce::File& bundle);

    std::vector<Parameter> getParameters() const override;
    float getValue (int index) const override;
    juce::String getText (int index, float value) const override;
    float getValueForText (int index, const juce::String& text) const override;
    void setValue (int index, float value) override;

    juce::MemoryBlock getState() override;
    void setState (const juce::MemoryBlock& state) override;

    bool acceptsOutputChannels (int numChannels) const override;
    int getNumInputChannels() const override;
    double getTailSeconds() const override;

    void activate (double sampleRate, int maxBlockSize) override;
    void deactivate() override;
    void process (juce::AudioBuffer<float>& block, const juce::MidiBuffer& midi, const Transport&) override;

    std::unique_ptr<juce::Component> createEditor() override;

private:
    // Answers from blockTransport, so it gives the start of the block last passed to process().
    juce::Optional<PositionInfo> getPosition() const override;

    // Declared before the instance, and so destroyed after it, as is blockMidi.
    Transport blockTransport;
    juce::MidiBuffer blockMidi;
    std::unique_ptr<juce::AudioPluginInstance> instance;
    // Pointers to parameters that the instance owns, valid only as long as it lives. The order is
    // fixed in the constructor and gives the indices their meaning.
    juce::Array<juce::HostedAudioProcessorParameter*> parameters;
};
} // namespace zv::host
