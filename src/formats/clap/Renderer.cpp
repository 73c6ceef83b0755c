#include "formats/clap/Renderer.h"

#include "formats/clap/Events.h"

namespace zv::clap
{
namespace
{
bool hasStereoOutput (const abi::Process& call)
{
    return call.audioOutputsCount > 0 && call.audioOutputs->channelCount >= Renderer::numChannels
           && call.audioOutputs->data32 != nullptr;
}
} // namespace

Renderer::Renderer (ZentrovaAudioProcessor& processorToRun, ParameterBridge& parameterBridge)
    : processor (processorToRun), parameters (parameterBridge)
{
    processor.setPlayHead (&playHead);
}

Renderer::~Renderer()
{
    processor.setPlayHead (nullptr);
}

void Renderer::activate (double sampleRate, int maxBlockSize)
{
    playHead.prepare (sampleRate);
    notes.reset();
    nextSteadyTime = -1;
    processor.setRateAndBufferSizeDetails (sampleRate, maxBlockSize);
    processor.prepareToPlay (sampleRate, maxBlockSize);
}

void Renderer::deactivate()
{
    processor.releaseResources();
}

abi::ProcessStatus Renderer::process (const abi::Process& call)
{
    if (! hasStereoOutput (call))
        return abi::ProcessStatus::error;

    const auto numSamples = static_cast<int> (call.framesCount);
    const auto lastSample = std::max (call.framesCount, 1u) - 1;

    call.audioOutputs->constantMask = 0;
    output = call.audioOutputs->data32;
    numRendered = 0;

    parameters.sendEdits (*call.outEvents);

    // Where the host says nothing of the song's position, it has moved on as far as the time missed, if it plays.
    const auto missed = samplesMissedAsleep (call);
    playHead.advance (missed);
    playHead.follow (call.transport);

    if (missed > 0)
        processor.passRest (missed);

    forEachCoreEvent (
        *call.inEvents, [&] (const abi::EventHeader& event)
        { handle (event, std::max (numRendered, static_cast<int> (std::min (event.time, lastSample)))); });

    renderUpTo (numSamples);

    // Silence alone is no sign of rest: a held note waits between steps. Edits from the editor still reach the host
    // through flush, and any event wakes the instance.
    return processor.getPlayer().isAtRest() ? abi::ProcessStatus::sleep : abi::ProcessStatus::keepGoing;
}

/** A host may stop calling while the instrument sleeps. The time that passed meanwhile moves the LFOs, glides and
    clocks on, so that what follows sounds as it would had every block been asked for.
*/
std::int64_t Renderer::samplesMissedAsleep (const abi::Process& call)
{
    const auto steadyTime = call.steadyTime;
    const auto expected = std::exchange (nextSteadyTime, steadyTime >= 0 ? steadyTime + call.framesCount : -1);

    if (steadyTime < 0 || expected < 0 || steadyTime <= expected || ! processor.getPlayer().isAtRest())
        return 0;

    return steadyTime - expected;
}

void Renderer::reset()
{
    notes.reset();
    processor.getPlayer().reset();
}

std::uint32_t Renderer::getTailSamples() const
{
    return static_cast<std::uint32_t> (std::ceil (processor.getTailLengthSeconds() * processor.getSampleRate()));
}

void Renderer::handle (const abi::EventHeader& event, int time)
{
    using Type = abi::EventType;

    if (event.type == Type::transport || notes.isFull())
        renderUpTo (time);

    switch (event.type)
    {
        case Type::noteOn:
        case Type::noteOff:
        case Type::noteChoke: notes.add (eventAs<abi::NoteEvent> (event), time - numRendered); break;
        case Type::midi: notes.add (eventAs<abi::MidiEvent> (event), time - numRendered); break;
        case Type::paramValue: parameters.apply (eventAs<abi::ParamValueEvent> (event)); break;
        case Type::transport: playHead.follow (&eventAs<abi::TransportEvent> (event)); break;
        default: break;
    }
}

void Renderer::renderUpTo (int time)
{
    if (time == numRendered)
        return;

    juce::AudioBuffer<float> block (output, numChannels, numRendered, time - numRendered);

    processor.processBlock (block, notes.getMidi());
    notes.advance (block.getNumSamples());
    playHead.advance (block.getNumSamples());
    numRendered = time;
}
} // namespace zv::clap
