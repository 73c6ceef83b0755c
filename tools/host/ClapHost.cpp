#include "host/ClapHost.h"

namespace zv::host
{
namespace abi = clap::abi;

ClapHost::ClapHost()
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
      }
{
}

ClapHost::~ClapHost()
{
    cancelPendingUpdate();
}

const void* ClapHost::getExtension (const abi::Host*, const char* id)
{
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

    const std::pair<std::string_view, const void*> extensions[] { { params.id, &params },
                                                                  { state.id, &state },
                                                                  { gui.id, &gui } };

    for (const auto& [name, extension] : extensions)
        if (name == id)
            return extension;

    return nullptr;
}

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
} // namespace zv::host
