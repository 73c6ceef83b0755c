#pragma once

#include "host/ClapEventList.h"
#include "host/ClapHost.h"
#include "host/ClapModule.h"
#include "host/Error.h"
#include "host/Plugin.h"

namespace zv::host
{
/** The first plug-in of a CLAP module. Beyond Plugin it lays CLAP's own side open, for testing that. */
class ClapPlugin final : public Plugin
{
public:
    /** Throws an Error, also when the plug-in breaks a rule of the host's while it starts. */
    explicit ClapPlugin (const juce::File&, ClapHost::Lending = {});
    ~ClapPlugin() override;

    std::vector<Parameter> getParameters() const override { return parameters; }
    float getValue (int index) const override;
    juce::String getText (int index, float value) const override;
    float getValueForText (int index, const juce::String& text) const override;
    void setValue (int index, float value) override;

    juce::MemoryBlock getState() override;
    void setState (const juce::MemoryBlock& state) override { loadState (state); }

    bool acceptsOutputChannels (int numChannels) const override;
    int getNumInputChannels() const override;
    double getTailSeconds() const override;

    void activate (double sampleRate, int maxBlockSize) override;
    void deactivate() override;
    void process (juce::AudioBuffer<float>& block, const juce::MidiBuffer& midi, const Transport&) override;

    std::unique_ptr<juce::Component> createEditor() override;

    //==============================================================================
    const clap::abi::Plugin* getHandle() const { return handle.get(); }
    ClapHost& getHost() { return host; }

    /** Throws an Error when the plug-in lacks it. */
    template <typename Extension>
    const Extension& getExtension() const
    {
        if (const auto* extension = handle->getExtension (getHandle(), Extension::id))
            return *static_cast<const Extension*> (extension);

        throw Error (juce::String ("the plug-in lacks the extension ") + Extension::id);
    }

    /** Whether the plug-in took the state. */
    bool loadState (const juce::MemoryBlock& state);

    /** One process call with exactly these events and this transport, which may be null, at that steady time (-1 for
        none). Gives what the plug-in said.
    */
    clap::abi::ProcessStatus process (juce::AudioBuffer<float>& block, const ClapEventList&,
                                      const clap::abi::TransportEvent*, std::int64_t steadyTime = -1);

    /** The transport as CLAP puts it, at the rate of the last activation. */
    clap::abi::TransportEvent toEvent (const Transport&) const;

private:
    struct Destroyer
    {
        void operator() (const clap::abi::Plugin* plugin) const { plugin->destroy (plugin); }
    };

    std::uint32_t idOf (int index) const { return parameters.at (static_cast<size_t> (index)).id; }
    int countChannels (bool isInput) const;

    ClapModule module;
    ClapHost host;
    std::unique_ptr<const clap::abi::Plugin, Destroyer> handle;
    std::vector<Parameter> parameters;

    juce::CriticalSection processLock;
    ClapEventList inputEvents, outputEvents;
    double activeSampleRate = 0.0;
    bool isProcessing = false;
};
} // namespace zv::host
