/*
 * The constructor opens a VST3 module with dlopen and pairs a component with its edit controller,
 * and the destructor takes both down again before it closes the library. One mutex, kept in the
 * handler, stands for the host's lock: loadHoldingLock keeps it through a load, and a handler call
 * from another thread has to wait for it. Restarts that get the lock are recorded under it and
 * wake waitForValuesRestart.
 */
#include "modules/LockingVst3Host.h"
#include "modules/Vst3HostParts.h"

#include <pluginterfaces/base/ibstream.h>
#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <pluginterfaces/vst/ivstmessage.h>

#include <condition_variable>
#include <dlfcn.h>
#include <mutex>
#include <thread>

namespace zv::test
{
namespace
{
using namespace Steinberg;
using vst3::find;
using vst3::ReadStream;
using vst3::Unowned;

/** Takes the host's lock for every call, as a host does that changes its routing on a restart. */
struct LockingHandler final : Unowned<Vst::IComponentHandler>
{
    // An edit leaves no record of its own, but it still goes through the lock, so one made from
    // inside a load is counted.
    tresult PLUGIN_API beginEdit (Vst::ParamID) override
    {
        return underLock ([] {});
    }
    tresult PLUGIN_API performEdit (Vst::ParamID, Vst::ParamValue) override
    {
        return underLock ([] {});
    }
    tresult PLUGIN_API endEdit (Vst::ParamID) override
    {
        return underLock ([] {});
    }

    tresult PLUGIN_API restartComponent (int32 flags) override
    {
        return underLock (
            [this, flags]
            {
                restartFlags |= flags;
                ++restarts;
            });
    }

    // Runs the action under the lock, unless the caller is the thread that is loading. In that
    // case the action is dropped, so a restart asked for inside a load raises callsUnderLock but
    // changes neither restarts nor restartFlags.
    template <typename Action>
    tresult underLock (Action action)
    {
        // This has to be checked before locking, since a thread must not lock a std::mutex that it
        // already holds.
        if (loadingThread.load() == std::this_thread::get_id())
        {
            ++callsUnderLock; // a host whose lock is not recursive would wait here for ever
            return kResultOk;
        }

        {
            const std::scoped_lock hold (lock);
            action();
        }

        called.notify_all();
        return kResultOk;
    }

    std::mutex lock;
    std::condition_variable called;
    std::atomic<std::thread::id> loadingThread {};
    std::atomic<int> callsUnderLock { 0 };
    // Both of these are guarded by the lock. Flags are added and not cleared, so a restart that
    // has been seen once stays seen.
    int32 restartFlags = 0;
    int restarts = 0;
};
} // namespace

struct LockingVst3Host::Instance
{
    void* library = nullptr;
    bool (*exit)() = nullptr;
    IPluginFactory* factory = nullptr;
    Vst::IComponent* component = nullptr;
    Vst::IEditController* controller = nullptr;
    Vst::IConnectionPoint* componentPoint = nullptr;
    Vst::IConnectionPoint* controllerPoint = nullptr;
    LockingHandler handler;
};

LockingVst3Host::LockingVst3Host (const juce::File& binary) : instance (std::make_unique<Instance>())
{
    auto& in = *instance;
    in.library = dlopen (binary.getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_LOCAL);

    if (in.library == nullptr)
        throw std::runtime_error (dlerror());

    in.exit = find<bool (*)()> (in.library, "ModuleExit");

    // The entry function has to succeed before the factory is asked for.
    if (! find<bool (*) (void*)> (in.library, "ModuleEntry") (in.library))
        throw std::runtime_error ("the module did not start");

    in.factory = find<IPluginFactory* (*) ()> (in.library, "GetPluginFactory")();

    PClassInfo processorClass {};

    for (int32 i = 0; i < in.factory->countClasses(); ++i)
        if (in.factory->getClassInfo (i, &processorClass) == kResultOk
            && std::string_view (processorClass.category) == kVstAudioEffectClass)
            break;

    TUID controllerClass {};

    // Each step uses what the ones before it filled in, and the first failure ends the chain. The
    // component names the class of its controller, which is why it is made and initialised first.
    if (in.factory->createInstance (processorClass.cid, Vst::IComponent_iid, (void**) &in.component) != kResultOk
        || in.component->initialize (nullptr) != kResultOk
        || in.component->getControllerClassId (controllerClass) != kResultOk
        || in.factory->createInstance (controllerClass, Vst::IEditController_iid, (void**) &in.controller) != kResultOk
        || in.controller->initialize (nullptr) != kResultOk
        || in.component->queryInterface (Vst::IConnectionPoint_iid, (void**) &in.componentPoint) != kResultOk
        || in.controller->queryInterface (Vst::IConnectionPoint_iid, (void**) &in.controllerPoint) != kResultOk)
        throw std::runtime_error ("the module made no instance with an edit controller");

    in.componentPoint->connect (in.controllerPoint);
    in.controllerPoint->connect (in.componentPoint);
    in.controller->setComponentHandler (&in.handler);
}

LockingVst3Host::~LockingVst3Host()
{
    auto& in = *instance;
    // The handler lives in the instance, so the controller must let go of it before anything is
    // torn down.
    in.controller->setComponentHandler (nullptr);
    in.componentPoint->disconnect (in.controllerPoint);
    in.controllerPoint->disconnect (in.componentPoint);
    in.componentPoint->release();
    in.controllerPoint->release();
    in.controller->terminate();
    in.component->terminate();
    in.controller->release();
    in.component->release();
    in.factory->release();
    in.exit();
    // This comes last, since every release, terminate and exit call above runs code from the
    // library.
    dlclose (in.library);
}

void LockingVst3Host::loadHoldingLock (const juce::MemoryBlock& state)
{
    auto& in = *instance;
    const std::scoped_lock hold (in.handler.lock);
    // Set once the lock is held and cleared before it is let go, so a matching id means that the
    // caller holds the lock.
    in.handler.loadingThread = std::this_thread::get_id();

    // Reading moves a stream's position, so the controller gets a stream of its own that starts at
    // the beginning of the state.
    ReadStream forComponent (state), forController (state);
    in.component->setState (&forComponent);
    in.controller->setComponentState (&forController);

    in.handler.loadingThread = std::thread::id();
}

double LockingVst3Host::getNormalisedValue (const juce::String& title) const
{
    auto& controller = *instance->controller;

    for (int32 i = 0; i < controller.getParameterCount(); ++i)
    {
        Vst::ParameterInfo info {};

        if (controller.getParameterInfo (i, info) == kResultOk
            && juce::String (juce::CharPointer_UTF16 ((const juce::CharPointer_UTF16::CharType*) info.title)) == title)
            return controller.getParamNormalized (info.id);
    }

    throw std::runtime_error ("no parameter is called " + title.toStdString());
}

bool LockingVst3Host::waitForValuesRestart (int timeoutMs)
{
    auto& handler = instance->handler;
    std::unique_lock hold (handler.lock);
    // The condition is tested before the first wait, so a restart that came before this call
    // returns true at once.
    return handler.called.wait_for (hold, std::chrono::milliseconds (timeoutMs),
                                    [&] { return (handler.restartFlags & Vst::kParamValuesChanged) != 0; });
}

int LockingVst3Host::getCallsUnderLock() const
{
    return instance->handler.callsUnderLock;
}

int LockingVst3Host::getRestartCount() const
{
    auto& handler = instance->handler;
    const std::scoped_lock hold (handler.lock);
    return handler.restarts;
}
} // namespace zv::test
