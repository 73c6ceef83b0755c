/*
 * Answers the host's queries for extensions with constant tables, whose functions find the
 * Instance behind the plug-in handle and pass the call on to its parameters, renderer, processor
 * or host link. Saving and loading have steps of their own: the processor is used on the message
 * thread, the stream on the calling thread.
 */
#include "formats/clap/Extensions.h"

#include "formats/clap/Instance.h"
#include "formats/clap/MessageThread.h"
#include "formats/clap/Streams.h"

namespace zv::clap
{
namespace
{
bool getAudioPort (const abi::Plugin* plugin, std::uint32_t index, bool isInput, abi::AudioPortInfo* info)
{
    if (isInput || index != 0)
        return false;

    *info = { 0, {}, abi::AudioPortInfo::isMain, Renderer::numChannels, abi::AudioPortInfo::stereo, abi::invalidId };
    // Comes after the assignment above, which empties the name.
    Instance::of (plugin).processor.getBus (false, 0)->getName().copyToUTF8 (info->name, abi::nameSize);
    return true;
}

bool getNotePort (const abi::Plugin*, std::uint32_t index, bool isInput, abi::NotePortInfo* info)
{
    using Info = abi::NotePortInfo;

    if (! isInput || index != 0)
        return false;

    // MIDI is preferred because it also carries the pitch and modulation wheels.
    *info = { 0, Info::clapDialect | Info::midiDialect, Info::midiDialect, "MIDI Input" };
    return true;
}

bool saveState (const abi::Plugin* plugin, const abi::OutputStream* stream)
{
    auto& instance = Instance::of (plugin);
    juce::MemoryBlock bytes;

    MessageThread::call (
        [&]
        {
            // Values set by the host reach the parameters' listeners only through this call, so it
            // has to come before the state is gathered.
            instance.parameters.notifyListeners();
            instance.processor.getStateInformation (bytes);
        });

    return writeAll (*stream, bytes);
}

bool loadState (const abi::Plugin* plugin, const abi::InputStream* stream)
{
    auto& instance = Instance::of (plugin);
    const auto bytes = readAll (*stream);

    const auto restore = [&]
    {
        // The parameter tree leaves alone a parameter that it believes to have the stored value already.
        instance.parameters.notifyListeners();
        return instance.processor.restoreHostState (bytes->getData(), static_cast<int> (bytes->getSize()));
    };

    // The test for bytes stands first because restore dereferences them; after a failed read it is
    // never run.
    if (! bytes.has_value() || ! MessageThread::call (restore))
        return false;

    // Noted and delivered at once, the rescan reaches the host before this function returns. The
    // callback that was asked for then finds the flag cleared and does not repeat it.
    instance.host.requestValueRescan();
    instance.host.deliver();
    return true;
}

ParameterBridge& parametersOf (const abi::Plugin* plugin)
{
    return Instance::of (plugin).parameters;
}

// There is one output port and no input, so index 0 with isInput false is the only pair that
// getAudioPort() accepts.
constexpr abi::PluginAudioPorts audioPorts {
    .count = [] (auto*, bool isInput) { return isInput ? 0u : 1u; },
    .get = getAudioPort,
};

constexpr abi::PluginNotePorts notePorts {
    .count = [] (auto*, bool isInput) { return isInput ? 1u : 0u; },
    .get = getNotePort,
};

constexpr abi::PluginParams params {
    .count = [] (auto* plugin) { return parametersOf (plugin).getCount(); },
    .getInfo = [] (auto* plugin, auto index, auto* info) { return parametersOf (plugin).getInfo (index, *info); },
    .getValue = [] (auto* plugin, auto id, auto* value) { return parametersOf (plugin).getValue (id, *value); },
    .valueToText = [] (auto* plugin, auto id, auto value, auto* text, auto capacity)
    { return parametersOf (plugin).getText (id, value, text, capacity); },
    .textToValue = [] (auto* plugin, auto id, auto* text, auto* value)
    { return parametersOf (plugin).getValueForText (id, text, *value); },
    .flush = [] (auto* plugin, auto* input, auto* output) { parametersOf (plugin).flush (*input, *output); },
};

constexpr abi::PluginState state { .save = saveState, .load = loadState };

constexpr abi::PluginTail tail { .get = [] (auto* plugin) { return Instance::of (plugin).renderer.getTailSamples(); } };

// The timer's id is ignored because HostLink registers no more than one.
constexpr abi::PluginTimer timer { .onTimer = [] (auto* plugin, auto) { Instance::of (plugin).host.deliver(); } };

constexpr std::pair<std::string_view, const void*> extensions[] {
    { abi::PluginAudioPorts::id, &audioPorts },
    { abi::PluginNotePorts::id, &notePorts },
    { abi::PluginParams::id, &params },
    { abi::PluginState::id, &state },
    { abi::PluginTail::id, &tail },
    { abi::PluginGui::id, &guiExtension },
    { abi::PluginTimer::id, &timer },
};
} // namespace

// Names are compared by their characters, not by address. The null test precedes the comparison,
// since a string_view must not be made from a null pointer.
const void* findExtension (const char* id)
{
    for (const auto& [name, functions] : extensions)
        if (id != nullptr && name == id)
            return functions;

    return nullptr;
}
} // namespace zv::clap
