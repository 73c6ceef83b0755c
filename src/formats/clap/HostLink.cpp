/*
 * Each kind of news has an atomic that a request function sets and deliver() empties, so requests
 * that pile up in between are told once, and of several sizes only the last. The host's extensions
 * are looked up once, on construction, and stay null where it has none.
 */
#include "formats/clap/HostLink.h"

namespace zv::clap
{
namespace
{
template <typename Extension>
const Extension* hostExtension (const abi::Host& host)
{
    return static_cast<const Extension*> (host.getExtension (&host, Extension::id));
}
} // namespace

HostLink::HostLink (const abi::Host& hostToTell)
    : host (hostToTell),
      params (hostExtension<abi::HostParams> (host)),
      state (hostExtension<abi::HostState> (host)),
      gui (hostExtension<abi::HostGui> (host)),
      timers (hostExtension<abi::HostTimer> (host))
{
}

HostLink::~HostLink()
{
    // An id exists only if timers was not null, so it needs no test here.
    if (timerId.has_value())
        timers->unregisterTimer (&host, *timerId);
}

void HostLink::borrowTimer()
{
    constexpr std::uint32_t periodMs = 50;

    if (std::exchange (hasAskedForTimer, true) || timers == nullptr)
        return;

    if (std::uint32_t id = 0; timers->registerTimer (&host, periodMs, &id))
        timerId = id;
}

void HostLink::requestValueRescan()
{
    if (! valuesChanged.exchange (true))
        host.requestCallback (&host);
}

void HostLink::requestSave()
{
    if (! stateChanged.exchange (true))
        host.requestCallback (&host);
}

void HostLink::requestResize (Size size)
{
    wantedSize = size;
    host.requestCallback (&host);
}

void HostLink::cancelResize()
{
    wantedSize = Size {};
}

void HostLink::requestFlush() const
{
    if (params != nullptr)
        params->requestFlush (&host);
}

void HostLink::deliver()
{
    // The flag is cleared before the host is told, so a change that arrives during the call is
    // noted anew. A size of 0 by 0 below means that none is wanted.
    if (valuesChanged.exchange (false) && params != nullptr)
        params->rescan (&host, abi::HostParams::rescanValues);

    if (stateChanged.exchange (false) && state != nullptr)
        state->markDirty (&host);

    if (const auto size = wantedSize.exchange ({}); size != Size {} && gui != nullptr)
        gui->requestResize (&host, size.width, size.height);
}
} // namespace zv::clap
