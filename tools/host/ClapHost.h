#pragma once

#include "formats/clap/Abi.h"

#include <juce_events/juce_events.h>

namespace zv::host
{
/** The host as one CLAP plug-in sees it. Like the plainest of hosts, it lends the plug-in no timers or event loop. */
class ClapHost final : private juce::AsyncUpdater
{
public:
    ClapHost();
    ~ClapHost() override;

    const clap::abi::Host& getFunctions() const { return functions; }

    // What the plug-in asks for; called on the message thread.
    std::function<void()> onCallback;
    std::function<void (int width, int height)> onResize;

    int numValueRescans = 0, numDirtyMarks = 0;
    std::atomic<int> numFlushRequests { 0 };

private:
    static ClapHost& of (const clap::abi::Host* host) { return *static_cast<ClapHost*> (host->hostData); }
    static const void* getExtension (const clap::abi::Host*, const char* id);
    static void rescan (const clap::abi::Host*, std::uint32_t flags);
    static void markDirty (const clap::abi::Host*);
    static bool resize (const clap::abi::Host*, std::uint32_t width, std::uint32_t height);

    void handleAsyncUpdate() override { juce::NullCheckedInvocation::invoke (onCallback); }

    const clap::abi::Host functions;
};
} // namespace zv::host
