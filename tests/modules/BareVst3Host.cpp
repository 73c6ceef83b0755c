/*
 * Hosts a VST3 module through the bare interfaces, without JUCE's hosting classes. The constructor
 * loads the library, starts it and remembers the first audio processor class it finds; playOnce()
 * makes a new instance of that class at each call; the destructor takes the module down in reverse
 * order. A module that cannot be loaded or gives no instance raises an exception, while a refused
 * state, setup or activation is recorded as a test failure and playing goes on.
 */
#include "modules/BareVst3Host.h"
#include "modules/Vst3HostParts.h"

#include <gtest/gtest.h>

#include <pluginterfaces/base/ibstream.h>
#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivstevents.h>

#include <dlfcn.h>

namespace zv::test
{
namespace
{
using namespace Steinberg;
using vst3::find;
using vst3::ReadStream;
using vst3::Unowned;

// Hands a block's events to the processor. It lives on the stack of playOnce() and is passed as a
// plain pointer.
struct EventList final : Unowned<Vst::IEventList>
{
    int32 PLUGIN_API getEventCount() override { return (int32) events.size(); }

    tresult PLUGIN_API getEvent (int32 index, Vst::Event& event) override
    {
        // at() throws for an index outside 0 to getEventCount() - 1.
        event = events.at ((size_t) index);
        return kResultOk;
    }

    tresult PLUGIN_API addEvent (Vst::Event& event) override
    {
        events.push_back (event);
        return kResultOk;
    }

    std::vector<Vst::Event> events;
};

} // namespace

// Defined here so that the header needs none of the VST3 interfaces.
struct BareVst3Host::Module
{
    void* library = nullptr;
    IPluginFactory* factory = nullptr;
    bool (*exit)() = nullptr;
    PClassInfo processorClass {};
};

BareVst3Host::BareVst3Host (const juce::File& binary) : module (std::make_unique<Module>())
{
    // RTLD_NOW makes an unresolved symbol fail here rather than at its first call, and RTLD_LOCAL
    // keeps the module's symbols from serving libraries loaded later.
    module->library = dlopen (binary.getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_LOCAL);

    if (module->library == nullptr)
        throw std::runtime_error (dlerror());

    // Looked up before the module is started, so that the way to stop it is known by then.
    module->exit = find<bool (*)()> (module->library, "ModuleExit");

    if (! find<bool (*) (void*)> (module->library, "ModuleEntry") (module->library))
        throw std::runtime_error ("the module did not start");

    module->factory = find<IPluginFactory* (*) ()> (module->library, "GetPluginFactory")();

    // Each turn overwrites processorClass, so returning at the first match leaves the right class
    // in place.
    for (int32 i = 0; i < module->factory->countClasses(); ++i)
        if (module->factory->getClassInfo (i, &module->processorClass) == kResultOk
            && std::string_view (module->processorClass.category) == kVstAudioEffectClass)
            return;

    throw std::runtime_error ("the module holds no audio processor");
}

BareVst3Host::~BareVst3Host()
{
    // The factory's code and ModuleExit both lie in the library, so it is unloaded last.
    module->factory->release();
    module->exit();
    dlclose (module->library);
}

float BareVst3Host::playOnce (const juce::MemoryBlock& state, int numSamples, Afterwards afterwards)
{
    constexpr int blockSize = 512;

    Vst::IComponent* component = nullptr;
    Vst::IAudioProcessor* processor = nullptr;

    // The null passed to initialize() is the absent host context. On success two references are
    // held, one from createInstance and one from queryInterface.
    if (module->factory->createInstance (module->processorClass.cid, Vst::IComponent_iid, (void**) &component)
            != kResultOk
        || component->initialize (nullptr) != kResultOk
        || component->queryInterface (Vst::IAudioProcessor_iid, (void**) &processor) != kResultOk)
        throw std::runtime_error ("the module made no instance");

    // The state goes in before the processing setup and the activation, so the instance starts up
    // with it.
    ReadStream stream (state);
    EXPECT_EQ (component->setState (&stream), kResultOk);

    Vst::ProcessSetup setup { Vst::kRealtime, Vst::kSample32, blockSize, 48000.0 };
    EXPECT_EQ (processor->setupProcessing (setup), kResultOk);
    // Buses are switched on while the component is still inactive; the event bus is the one the
    // note arrives through.
    component->activateBus (Vst::kAudio, Vst::kOutput, 0, true);
    component->activateBus (Vst::kEvent, Vst::kInput, 0, true);
    EXPECT_EQ (component->setActive (true), kResultOk);
    processor->setProcessing (true);

    std::vector<float> left (blockSize), right (blockSize);
    // The same two buffers serve for every block, so the peak has to be taken before the next
    // process call overwrites them.
    float* channels[] { left.data(), right.data() };
    Vst::AudioBusBuffers output {};
    output.numChannels = 2;
    output.channelBuffers32 = channels;
    float peak = 0.0f;

    // Plays whole blocks, so the length is rounded up: 1000 samples become two blocks, or 1024.
    for (int done = 0; done < numSamples; done += blockSize)
    {
        EventList events;

        // The note starts in the first block and is held, since no note-off follows.
        if (done == 0)
        {
            Vst::Event noteOn {};
            noteOn.type = Vst::Event::kNoteOnEvent;
            // Channel 0, key 60, no detuning, velocity 0.8, no length given and no note ID.
            noteOn.noteOn = { 0, 60, 0.0f, 0.8f, 0, -1 };
            events.addEvent (noteOn);
        }

        Vst::ProcessContext context {};
        context.state = Vst::ProcessContext::kPlaying | Vst::ProcessContext::kTempoValid;
        context.tempo = 120.0;
        context.sampleRate = setup.sampleRate;
        // Moves on with the blocks, so the second one starts at sample 512.
        context.projectTimeSamples = done;

        Vst::ProcessData data {};
        data.processMode = setup.processMode;
        data.symbolicSampleSize = setup.symbolicSampleSize;
        data.numSamples = blockSize;
        data.numOutputs = 1;
        data.outputs = &output;
        data.inputEvents = &events;
        data.processContext = &context;
        processor->process (data);

        for (const auto* channel : channels)
            for (int i = 0; i < blockSize; ++i)
                peak = std::max (peak, std::abs (channel[i]));
    }

    // Undoes the start in reverse: processing stops before the component is deactivated and
    // terminated.
    processor->setProcessing (false);
    component->setActive (false);
    component->terminate();

    // Both references have to go for the instance to be freed; keeping them leaves a terminated
    // instance behind when the module is unloaded.
    if (afterwards == Afterwards::release)
    {
        processor->release();
        component->release();
    }

    return peak;
}
} // namespace zv::test
