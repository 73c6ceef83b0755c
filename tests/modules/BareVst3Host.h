#pragma once

#include <juce_core/juce_core.h>

namespace zv::test
{
/** The plainest VST3 host, as a headless renderer is: it opens the module itself, makes components without an edit
    controller, a host context or a run loop, and unloads the module when it goes. One thread.
*/
class BareVst3Host
{
public:
    /** Fails the test when the module cannot be loaded. */
    explicit BareVst3Host (const juce::File& binary);
    ~BareVst3Host();

    enum class Afterwards
    {
        release,
        keep, ///< as a host that leaks its references does
    };

    /** Makes an instance, restores the state, activates it, plays a held note for that many samples, deactivates and
        then releases or keeps it. Returns the peak of what was played.
    */
    float playOnce (const juce::MemoryBlock& state, int numSamples, Afterwards = Afterwards::release);

private:
    struct Module;
    std::unique_ptr<Module> module;
};
} // namespace zv::test
