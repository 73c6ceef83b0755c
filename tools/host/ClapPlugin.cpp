/*
 * Drives one CLAP plug-in through its C interface and presents it as a Plugin. The constructor
 * loads the module, creates and initialises the plug-in against the ClapHost, then reads its
 * parameters; activate() must come before process(). Parameter changes and audio blocks share the
 * event lists and take processLock, so they never overlap. States travel through small stream
 * callbacks that move them in pieces.
 */
#include "host/ClapPlugin.h"

#include "host/ClapEditor.h"

namespace zv::host
{
namespace abi = clap::abi;

namespace
{
/** A host may move a state in pieces of any size; small odd ones keep the plug-in honest. */
constexpr std::uint64_t pieceSize = 509;

// A plug-in has to keep reading until it gets 0: a state of 1200 bytes arrives as 509, 509 and
// 182.
std::int64_t readPiece (const abi::InputStream* stream, void* buffer, std::uint64_t size)
{
    return static_cast<juce::InputStream*> (stream->context)
        ->read (buffer, static_cast<int> (std::min (size, pieceSize)));
}

std::int64_t writePiece (const abi::OutputStream* stream, const void* buffer, std::uint64_t size)
{
    // The returned count may be less than the size offered, and the plug-in must then write the
    // rest in further calls.
    const auto count = std::min (size, pieceSize);
    static_cast<juce::MemoryBlock*> (stream->context)->append (buffer, count);
    return static_cast<std::int64_t> (count);
}

abi::MidiEvent toMidiEvent (const juce::MidiMessageMetadata& message)
{
    const auto time = static_cast<std::uint32_t> (message.samplePosition);

    // The data starts as zeros, so a two-byte message such as a program change leaves the third
    // byte 0.
    abi::MidiEvent event { clap::headerFor<abi::MidiEvent> (abi::EventType::midi, time), 0, {} };
    std::copy_n (message.data, std::min (message.numBytes, 3), event.data);
    return event;
}
} // namespace

// The members' order matters: handle is declared after module and host, so the plug-in is
// destroyed while its host table and its code still exist.
ClapPlugin::ClapPlugin (const juce::File& file, ClapHost::Lending lending) : module (file), host (lending)
{
    const auto& factory = module.getFactory();

    // Without a first descriptor, handle stays null and the check below throws.
    if (const auto* descriptor = factory.getDescriptor (&factory, 0))
        handle.reset (factory.createPlugin (&factory, &host.getFunctions(), descriptor->id));

    if (handle == nullptr || ! handle->init (getHandle()))
        throw Error ("the plug-in in " + file.getFullPathName() + " did not start");

    // This must follow init(), since it is what opens registration; a plug-in that registers
    // earlier is caught by the next check.
    host.pluginInitialised (*handle);

    if (const auto rule = host.getBrokenRule(); rule.isNotEmpty())
        throw Error ("the plug-in called " + rule);

    // A callback requested during init() waits for the message loop, so it can still find this
    // function in place.
    host.onCallback = [this] { handle->onMainThread (getHandle()); };

    const auto& params = getExtension<abi::PluginParams>();

    // Parameters that give no info are left out, so an index in this class is a position in this
    // vector, not CLAP's own index. idOf() turns it into the plug-in's id and throws for an index
    // out of range.
    for (std::uint32_t i = 0; i < params.count (getHandle()); ++i)
        if (abi::ParamInfo info {}; params.getInfo (getHandle(), i, &info))
            parameters.push_back (
                { info.id, juce::String::fromUTF8 (info.name), static_cast<float> (info.defaultValue) });
}

ClapPlugin::~ClapPlugin()
{
    deactivate();
}

float ClapPlugin::getValue (int index) const
{
    // Stays 0 if the plug-in does not know the parameter and writes nothing.
    double value = 0.0;
    getExtension<abi::PluginParams>().getValue (getHandle(), idOf (index), &value);
    return static_cast<float> (value);
}

juce::String ClapPlugin::getText (int index, float value) const
{
    // Zero-filled, so a plug-in that writes no text yields an empty string.
    char text[abi::nameSize] {};
    getExtension<abi::PluginParams>().valueToText (getHandle(), idOf (index), value, text, sizeof (text));
    return juce::String::fromUTF8 (text);
}

float ClapPlugin::getValueForText (int index, const juce::String& text) const
{
    double value = 0.0;
    getExtension<abi::PluginParams>().textToValue (getHandle(), idOf (index), text.toRawUTF8(), &value);
    return static_cast<float> (value);
}

void ClapPlugin::setValue (int index, float value)
{
    // CLAP lets any thread stand in for the audio thread, as long as only one does at a time.
    const juce::ScopedLock lock (processLock);

    // The lists are reused between calls, so old events must go first or the flush would deliver
    // them again.
    inputEvents.clear();
    outputEvents.clear();
    inputEvents.add (clap::paramValueEvent (idOf (index), value).header);
    getExtension<abi::PluginParams>().flush (getHandle(), &inputEvents.input, &outputEvents.output);
}

juce::MemoryBlock ClapPlugin::getState()
{
    juce::MemoryBlock state;
    const abi::OutputStream stream { &state, writePiece };

    if (! getExtension<abi::PluginState>().save (getHandle(), &stream))
        throw Error ("the plug-in did not save its state");

    return state;
}

bool ClapPlugin::loadState (const juce::MemoryBlock& state)
{
    // The stream reads the block in place instead of copying it, so the block has to stay
    // unchanged until load() returns.
    juce::MemoryInputStream source (state, false);
    // readPiece() casts the context back to juce::InputStream*, so exactly that pointer type must
    // go into the void pointer.
    const abi::InputStream stream { static_cast<juce::InputStream*> (&source), readPiece };

    return getExtension<abi::PluginState>().load (getHandle(), &stream);
}

bool ClapPlugin::acceptsOutputChannels (int numChannels) const
{
    return countChannels (false) == numChannels;
}

int ClapPlugin::getNumInputChannels() const
{
    return countChannels (true);
}

// Adds up the channels of all ports in one direction: a stereo port and a mono port give 3.
int ClapPlugin::countChannels (bool isInput) const
{
    const auto& ports = getExtension<abi::PluginAudioPorts>();
    std::uint32_t total = 0;

    for (std::uint32_t i = 0; i < ports.count (getHandle(), isInput); ++i)
        if (abi::AudioPortInfo info {}; ports.get (getHandle(), i, isInput, &info))
            total += info.channelCount;

    return static_cast<int> (total);
}

double ClapPlugin::getTailSeconds() const
{
    // CLAP gives the tail in samples: 22050 at a rate of 44100 is 0.5 s. The rate comes from
    // activate(), which must have been called.
    return getExtension<abi::PluginTail>().get (getHandle()) / activeSampleRate;
}

void ClapPlugin::activate (double sampleRate, int maxBlockSize)
{
    // CLAP allows activation only of an inactive plug-in, so a second activate() first undoes the
    // earlier one.
    deactivate();

    if (! handle->activate (getHandle(), sampleRate, 1, static_cast<std::uint32_t> (maxBlockSize)))
        throw Error ("the plug-in could not be activated");

    // Set only after success, so that deactivate() has nothing to undo when activation failed.
    activeSampleRate = sampleRate;
}

void ClapPlugin::deactivate()
{
    // Processing has to stop before deactivation. The exchanges reset each state as they test it,
    // so calling this twice, or before any activation, does nothing.
    if (std::exchange (isProcessing, false))
        handle->stopProcessing (getHandle());

    if (std::exchange (activeSampleRate, 0.0) > 0.0)
        handle->deactivate (getHandle());
}

void ClapPlugin::process (juce::AudioBuffer<float>& block, const juce::MidiBuffer& midi, const Transport& transport)
{
    // The other process() takes this lock again, which a CriticalSection allows on the same
    // thread. Holding it here already keeps setValue() from changing inputEvents in between.
    const juce::ScopedLock lock (processLock);
    const auto transportEvent = toEvent (transport);

    inputEvents.clear();

    for (const auto message : midi)
        inputEvents.add (toMidiEvent (message).header);

    process (block, inputEvents, &transportEvent);
}

abi::ProcessStatus ClapPlugin::process (juce::AudioBuffer<float>& block, const ClapEventList& events,
                                        const abi::TransportEvent* transport, std::int64_t steadyTime)
{
    const juce::ScopedLock lock (processLock);

    // Started with the first block rather than in activate(), because CLAP wants this call on the
    // audio thread.
    if (! std::exchange (isProcessing, true))
        handle->startProcessing (getHandle());

    // The block needs at least two channels; the plug-in writes straight into the first two and
    // gets no audio input.
    float* channels[] { block.getWritePointer (0), block.getWritePointer (1) };
    abi::AudioBuffer output { channels, nullptr, 2, 0, 0 };

    const abi::Process call {
        .steadyTime = steadyTime,
        .framesCount = static_cast<std::uint32_t> (block.getNumSamples()),
        .transport = transport,
        .audioInputs = nullptr,
        .audioOutputs = &output,
        .audioInputsCount = 0,
        .audioOutputsCount = 1,
        .inEvents = &events.input,
        .outEvents = &outputEvents.output,
    };

    outputEvents.clear();

    const auto status = handle->process (getHandle(), &call);

    // After an error the buffer's contents mean nothing, so the caller gets silence.
    if (status == abi::ProcessStatus::error)
        block.clear();

    return status;
}

abi::TransportEvent ClapPlugin::toEvent (const Transport& transport) const
{
    using Event = abi::TransportEvent;

    Event event {};
    event.header = clap::headerFor<Event> (abi::EventType::transport);
    event.flags = Event::hasTempo | Event::hasBeats | Event::hasSeconds | (transport.isPlaying ? Event::isPlaying : 0u);
    event.songPosBeats = std::llround (transport.positionBeats * Event::timeFactor);
    // CLAP's times are fixed-point: sample 24000 at 48000 Hz is 0.5 s, sent as half of timeFactor.
    event.songPosSeconds =
        std::llround (static_cast<double> (transport.positionSamples) / activeSampleRate * Event::timeFactor);
    event.tempo = transport.bpm;
    return event;
}

std::unique_ptr<juce::Component> ClapPlugin::createEditor()
{
    return std::make_unique<ClapEditor> (*this);
}
} // namespace zv::host
