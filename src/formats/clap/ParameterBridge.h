#pragma once

#include "formats/clap/EditQueue.h"
#include "formats/clap/HostLink.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <unordered_map>

namespace zv::clap
{
/** The processor's parameters as a CLAP host sees them: values from 0 to 1, named by the hash of their ID.

    A value from the host sounds at once. The parameter's listeners lock and post messages, so they hear of it later,
    on the message thread: soon while an editor is open, else when the state is saved or an editor opens. Made and
    destroyed on the message thread.
*/
class ParameterBridge final : private juce::AudioProcessorListener, private juce::Timer
{
public:
    ParameterBridge (juce::AudioProcessor&, HostLink&);
    ~ParameterBridge() override;

    // The host's questions, on its main thread. False for a parameter that does not exist.
    std::uint32_t getCount() const;
    bool getInfo (std::uint32_t index, abi::ParamInfo&) const;
    bool getValue (std::uint32_t id, double& value) const;
    bool getText (std::uint32_t id, double value, char* text, std::uint32_t capacity) const;
    bool getValueForText (std::uint32_t id, const char* text, double& value) const;

    // Within the host's process and flush calls.
    void apply (const abi::ParamValueEvent&);
    void sendEdits (const abi::OutputEvents& events) { edits.sendTo (events); }
    void flush (const abi::InputEvents&, const abi::OutputEvents&);

    /** Brings the parameter tree and the editor up to date with the host's values. Message thread. */
    void notifyListeners();

    /** From now on an editor shows the values, and hears of the host's as often as it needs. Message thread. */
    void editorOpened();

private:
    struct Entry
    {
        juce::AudioProcessorParameter* parameter = nullptr;
        std::uint32_t id = 0;
        std::atomic<bool> changedByHost { false };
        int openGestures = 0;
    };

    Entry* find (std::uint32_t id) const;
    bool notifyListenersOfChanges();
    Entry& entryAt (int index) { return entries[static_cast<size_t> (index)]; }
    void report (const EditQueue::Edit&);

    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override;
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override;
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override;
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override;
    void timerCallback() override;

    juce::AudioProcessor& processor;
    HostLink& host;
    std::vector<Entry> entries;
    std::unordered_map<std::uint32_t, Entry*> entriesById;
    EditQueue edits;
    bool isNotifying = false;
};
} // namespace zv::clap
