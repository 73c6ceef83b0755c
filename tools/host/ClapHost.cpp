/*
 * Answers a CLAP plug-in's calls into its host, counting some requests, passing others on and
 * ignoring the rest. The plug-in gets a table of plain functions whose hostData points back at the
 * ClapHost, and the static functions recover their object from it through of(). Registered timers
 * and the polling of descriptors run as Caller objects on the message thread. Registration
 * succeeds only once pluginInitialised() has stored the plug-in and its callback tables.
 */
#include "host/ClapHost.h"

#if ! JUCE_WINDOWS
#include <poll.h>
#endif

namespace
{
#if JUCE_WINDOWS
// pollFds() does nothing on Windows, so getExtension() must not offer descriptors there, whatever
// Lending says.
constexpr bool canWatchFds = false;
#else
constexpr bool canWatchFds = true;
#endif
} // namespace

namespace zv::host
{
namespace abi = clap::abi;

/** Calls something on the message thread, again and again. */
class ClapHost::Caller final : private juce::Timer
{
public:
    Caller (int periodMs, std::function<void()> functionToCall) : function (std::move (functionToCall))
    {
        startTimer (std::max (periodMs, 1));
    }

    ~Caller() override { stopTimer(); }

    int numCalls = 0;

private:
    void timerCallback() override
    {
        // The count rises before the call, so getTimerCalls() already includes a call that is
        // still running.
        ++numCalls;
        function();
    }

    std::function<void()> function;
};

// The table carries this object's address, so the object must outlive the plug-in's use of the
// table. Callback requests go through the AsyncUpdater: several made before the message loop gets
// to them lead to a single onCallback.
ClapHost::ClapHost (Lending lent)
    : functions {
          .clapVersion = abi::version,
          .hostData = this,
          .name = "zentrova-host",
          .vendor = JucePlugin_Manufacturer,
          .url = "",
          .version = JucePlugin_VersionString,
          .getExtension = getExtension,
          .requestRestart = [] (auto*) {},
          .requestProcess = [] (auto*) {},
          .requestCallback = [] (auto* host) { of (host).triggerAsyncUpdate(); },
      },
      lending (lent)
{
}

ClapHost::~ClapHost()
{
    // JUCE expects no update to be pending when an AsyncUpdater is destroyed, so a last unanswered
    // request is dropped here.
    cancelPendingUpdate();
}

void ClapHost::pluginInitialised (const abi::Plugin& initialised)
{
    plugin = &initialised;
    // Either table is null when the plug-in lacks that extension; the register functions check for
    // this before they let anything call through it.
    pluginTimers = static_cast<const abi::PluginTimer*> (plugin->getExtension (plugin, abi::PluginTimer::id));
    pluginFds = static_cast<const abi::PluginPosixFd*> (plugin->getExtension (plugin, abi::PluginPosixFd::id));
}

std::map<std::uint32_t, int> ClapHost::getTimerCalls() const
{
    std::map<std::uint32_t, int> calls;

    for (const auto& [id, caller] : timers)
        calls[id] = caller->numCalls;

    return calls;
}

const void* ClapHost::getExtension (const abi::Host* host, const char* id)
{
    // These tables are static because the plug-in keeps using the pointers after this returns. All
    // hosts share them, and the functions tell the hosts apart by their host argument.
    static constexpr abi::HostParams params {
        .rescan = rescan,
        .clear = [] (auto*, auto, auto) {},
        .requestFlush = [] (auto* host) { ++of (host).numFlushRequests; },
    };

    static constexpr abi::HostState state { .markDirty = markDirty };

    static constexpr abi::HostGui gui {
        .resizeHintsChanged = [] (auto*) {},
        .requestResize = resize,
        .requestShow = [] (auto*) { return false; },
        .requestHide = [] (auto*) { return false; },
        .closed = [] (auto*, bool) {},
    };

    static constexpr abi::HostTimer timerSupport { .registerTimer = registerTimer, .unregisterTimer = unregisterTimer };

    static constexpr abi::HostPosixFd fdSupport {
        .registerFd = registerFd,
        .modifyFd = modifyFd,
        .unregisterFd = unregisterFd,
    };

    const auto& lending = of (host).lending;

    // An extension that is not lent stays in the list with a null pointer, so the plug-in gets the
    // same answer as for an unknown name. The string_view makes the comparison below one of text,
    // not of addresses.
    const std::pair<std::string_view, const void*> extensions[] {
        { params.id, &params },
        { state.id, &state },
        { gui.id, &gui },
        { timerSupport.id, lending.timers ? &timerSupport : nullptr },
        { fdSupport.id, lending.fds && canWatchFds ? &fdSupport : nullptr },
    };

    for (const auto& [name, extension] : extensions)
        if (name == id)
            return extension;

    return nullptr;
}

// Counts only rescans whose flags include the parameter values; other flags alone change nothing.
void ClapHost::rescan (const abi::Host* host, std::uint32_t flags)
{
    JUCE_ASSERT_MESSAGE_THREAD

    if ((flags & abi::HostParams::rescanValues) != 0)
        ++of (host).numValueRescans;
}

void ClapHost::markDirty (const abi::Host* host)
{
    JUCE_ASSERT_MESSAGE_THREAD
    ++of (host).numDirtyMarks;
}

bool ClapHost::resize (const abi::Host* host, std::uint32_t width, std::uint32_t height)
{
    JUCE_ASSERT_MESSAGE_THREAD
    juce::NullCheckedInvocation::invoke (of (host).onResize, static_cast<int> (width), static_cast<int> (height));
    return true;
}

// A plug-in that registers a timer inside init() leaves "register_timer() before init() returned"
// in brokenRule, which ClapPlugin's constructor turns into an Error.
bool ClapHost::mayRegister (bool pluginHasFunction, const char* what)
{
    JUCE_ASSERT_MESSAGE_THREAD

    const auto* broken = plugin == nullptr     ? " before init() returned"
                         : ! pluginHasFunction ? " without a function to call back"
                                               : nullptr;

    // Only the first broken rule is kept; later ones are refused without replacing it.
    if (broken != nullptr && brokenRule.isEmpty())
        brokenRule = what + juce::String (broken);

    return broken == nullptr;
}

bool ClapHost::registerTimer (const abi::Host* host, std::uint32_t periodMs, std::uint32_t* timerId)
{
    auto& self = of (host);

    if (! self.mayRegister (self.pluginTimers != nullptr && self.pluginTimers->onTimer != nullptr, "register_timer()"))
        return false;

    // Ids count up from 1, so the id of an unregistered timer does not pass to the next one.
    const auto id = self.nextTimerId++;
    // The limit applies while the period is still unsigned: 4294967295 becomes 60000, where a
    // direct cast to int would give -1.
    self.timers[id] = std::make_unique<Caller> (static_cast<int> (std::min<std::uint32_t> (periodMs, 60000)),
                                                [&self, id] { self.pluginTimers->onTimer (self.plugin, id); });
    *timerId = id;
    return true;
}

bool ClapHost::unregisterTimer (const abi::Host* host, std::uint32_t timerId)
{
    JUCE_ASSERT_MESSAGE_THREAD
    return of (host).timers.erase (timerId) == 1;
}

bool ClapHost::registerFd (const abi::Host* host, int fd, std::uint32_t flags)
{
    auto& self = of (host);

    // Registering a descriptor twice is refused too, but it is not noted as a broken rule;
    // modifyFd() is the way to change its flags.
    if (! self.mayRegister (self.pluginFds != nullptr && self.pluginFds->onFd != nullptr, "register_fd()")
        || self.fds.contains (fd))
        return false;

    self.fds[fd] = flags;

    // One Caller polls all descriptors every 5 ms. It starts with the first registration and stays
    // when the set becomes empty, when pollFds() has nothing to loop over.
    if (self.fdPoller == nullptr)
        self.fdPoller = std::make_unique<Caller> (5, [&self] { self.pollFds(); });

    return true;
}

bool ClapHost::modifyFd (const abi::Host* host, int fd, std::uint32_t flags)
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto& fds = of (host).fds;
    const auto found = fds.find (fd);

    if (found == fds.end())
        return false;

    // Takes effect at the next poll, because a round that is under way works on its own copy.
    found->second = flags;
    return true;
}

bool ClapHost::unregisterFd (const abi::Host* host, int fd)
{
    JUCE_ASSERT_MESSAGE_THREAD
    return of (host).fds.erase (fd) == 1;
}

void ClapHost::pollFds()
{
#if ! JUCE_WINDOWS
    using Fd = abi::PluginPosixFd;

    // A copy, since the plug-in may change its set of descriptors from on_fd().
    for (const auto& [fd, flags] : std::map (fds))
    {
        pollfd watched {
            fd, static_cast<short> (((flags & Fd::read) != 0 ? POLLIN : 0) | ((flags & Fd::write) != 0 ? POLLOUT : 0)),
            0
        };

        // A timeout of 0 keeps the message thread from waiting. Both 0 (nothing ready) and -1
        // (failure) skip the descriptor for this round.
        if (poll (&watched, 1, 0) <= 0)
            continue;

        const auto happened = ((watched.revents & POLLIN) != 0 ? Fd::read : 0u)
                              | ((watched.revents & POLLOUT) != 0 ? Fd::write : 0u)
                              | ((watched.revents & (POLLERR | POLLHUP)) != 0 ? Fd::error : 0u);

        // poll() reports errors and hang-ups unasked, and they are passed on whatever the flags: a
        // descriptor registered only for reading still gets a call with Fd::error after a hang-up.
        if ((happened & (flags | Fd::error)) != 0)
            pluginFds->onFd (plugin, fd, happened);
    }
#endif
}
} // namespace zv::host
