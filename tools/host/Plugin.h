#pragma once

#include "host/Transport.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

namespace zv::host
{
/** One instance of a plug-in in a loaded module, whatever its format. The module is unloaded with its last instance.

    process() may run on a thread of its own; everything else belongs to the message thread.
    Parameter values are the host's: 0 to 1.
*/
class Plugin
{
public:
    struct Parameter
    {
        juce::uint32 id = 0;
        juce::String name;
        float defaultValue = 0.0f;
    };

    /** Loads a ".vst3" bundle or a ".clap" file and makes an instance. Throws an Error. */
    static std::unique_ptr<Plugin> load (const juce::File& module);

    virtual ~Plugin() = default;

    /** The plug-in's own parameters in its order, without those that a format adds. */
    virtual std::vector<Parameter> getParameters() const = 0;
    virtual float getValue (int index) const = 0;
    virtual juce::String getText (int index, float value) const = 0;
    virtual float getValueForText (int index, const juce::String& text) const = 0;

    /** Automates a parameter: it has the value from the next block on, and in the next state that is saved. */
    virtual void setValue (int index, float value) = 0;

    /** The position of the parameter with that name. Throws an Error. */
    int findParameter (const juce::String& name) const;

    /** The processor's own bytes, without what a format wraps them in. */
    virtual juce::MemoryBlock getState() = 0;
    virtual void setState (const juce::MemoryBlock& state) = 0;

    virtual bool acceptsOutputChannels (int numChannels) const = 0;
    virtual int getNumInputChannels() const = 0;

    /** How long it sounds on after the last note; to be asked while it is active. */
    virtual double getTailSeconds() const = 0;

    virtual void activate (double sampleRate, int maxBlockSize) = 0;
    virtual void deactivate() = 0;

    /** Fills a stereo block. The times of the MIDI events count from its start. */
    virtual void process (juce::AudioBuffer<float>& block, const juce::MidiBuffer& midi, const Transport&) = 0;

    /** A component that embeds the editor once it is on screen and follows its size. It must not outlive this. */
    virtual std::unique_ptr<juce::Component> createEditor() = 0;
};
} // namespace zv::host
