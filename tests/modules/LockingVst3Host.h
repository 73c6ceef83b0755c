#pragma once

#include <juce_core/juce_core.h>

namespace zv::test
{
/** A VST3 host that loads a preset as some hosts do: under its processing lock it gives the state to the component
    and then to the edit controller, and its component handler takes that same lock. A plug-in that calls the handler
    back from inside the load would hang such a host; this one counts the call instead and lets it go.

    It gives the module no run loop, so the module's own message thread delivers what the plug-in posts. Called from
    one thread; the handler may also be called from the module's message thread.
*/
class LockingVst3Host
{
public:
    /** Opens the module and makes an instance with its edit controller, connected, with the handler set. Throws when
        the module cannot do that.
    */
    explicit LockingVst3Host (const juce::File& binary);
    ~LockingVst3Host();

    /** Restores a host state into the component and the controller, holding the lock across both calls. */
    void loadHoldingLock (const juce::MemoryBlock& state);

    /** The controller's value, from 0 to 1, of the parameter with that title. */
    double getNormalisedValue (const juce::String& title) const;

    /** Waits up to a time for the plug-in to restart the component with changed values. */
    bool waitForValuesRestart (int timeoutMs);

    /** Calls of the handler that came on the loading thread while the lock was held. */
    int getCallsUnderLock() const;

    /** Restarts that the plug-in has asked for so far. */
    int getRestartCount() const;

private:
    struct Instance;
    std::unique_ptr<Instance> instance;
};
} // namespace zv::test
