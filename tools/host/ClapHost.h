#pragma once

#include "formats/clap/Abi.h"

#include <juce_events/juce_events.h>

#include <map>

namespace zv::host
{
/** The host as one CLAP plug-in sees it. Like the plainest of hosts, it lends the plug-in no timers or event loop,
    unless it is made to.

    Where it lends them, it keeps the strictest host's rules: nothing may be registered before the plug-in's init has
    returned, since only then may the host read the plug-in's extensions, nor without the plug-in's function for it.
    A broken rule is refused and noted.
*/
class ClapHost final : private juce::AsyncUpdater
{
public:
    struct Lending
    {
        bool timers = false, fds = false;
    };

    ClapHost() : ClapHost (Lending {}) {}
    explicit ClapHost (Lending);
    ~ClapHost() override;

    const clap::abi::Host& getFunctions() const { return functions; }

    /** From then on the plug-in may register timers and file descriptors. Main thread. */
    void pluginInitialised (const clap::abi::Plugin&);

    // What the plug-in asks for; called on the message thread.
    std::function<void()> onCallback;
    std::function<void (int width, int height)> onResize;

    int numValueRescans = 0, numDirtyMarks = 0;
    std::atomic<int> numFlushRequests { 0 };

    /** How often each timer that is registered now has been called. */
    std::map<std::uint32_t, int> getTimerCalls() const;

    /** The first rule that the plug-in broke; empty while it broke none. */
    juce::String getBrokenRule() const { return brokenRule; }

private:
    class Caller;

    static ClapHost& of (const clap::abi::Host* host) { return *static_cast<ClapHost*> (host->hostData); }
    static const void* getExtension (const clap::abi::Host*, const char* id);
    static void rescan (const clap::abi::Host*, std::uint32_t flags);
    static void markDirty (const clap::abi::Host*);
    static bool resize (const clap::abi::Host*, std::uint32_t width, std::uint32_t height);
    static bool registerTimer (const clap::abi::Host*, std::uint32_t periodMs, std::uint32_t* timerId);
    static bool unregisterTimer (const clap::abi::Host*, std::uint32_t timerId);
    static bool registerFd (const clap::abi::Host*, int fd, std::uint32_t flags);
    static bool modifyFd (const clap::abi::Host*, int fd, std::uint32_t flags);
    static bool unregisterFd (const clap::abi::Host*, int fd);

    /** False, with the rule noted, when a registration comes too early or cannot be answered. */
    bool mayRegister (bool pluginHasFunction, const char* what);
    void pollFds();

    void handleAsyncUpdate() override { juce::NullCheckedInvocation::invoke (onCallback); }

    const clap::abi::Host functions;
    const Lending lending;
    const clap::abi::Plugin* plugin = nullptr;
    const clap::abi::PluginTimer* pluginTimers = nullptr;
    const clap::abi::PluginPosixFd* pluginFds = nullptr;
    juce::String brokenRule;

    std::map<std::uint32_t, std::unique_ptr<Caller>> timers;
    std::uint32_t nextTimerId = 1;
    std::map<int, std::uint32_t> fds;
    std::unique_ptr<Caller> fdPoller;
};
} // namespace zv::host
