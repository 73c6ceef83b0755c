#include "formats/Exported.h"
#include "formats/Unloading.h"
#include "formats/clap/Plugin.h"

#include <string_view>

namespace zv::clap
{
namespace
{
bool isSame (const char* text, std::string_view expected)
{
    return text != nullptr && text == expected;
}

const abi::Plugin* create (const abi::Factory*, const abi::Host* host, const char* id)
{
    // Versions below 1 were drafts with another layout.
    const auto isUsable = host != nullptr && host->clapVersion.majorNumber >= 1;
    return isUsable && isSame (id, descriptor.id) ? createPlugin (*host) : nullptr;
}

constexpr abi::Factory factory {
    .getPluginCount = [] (auto*) { return 1u; },
    .getDescriptor = [] (auto*, auto index) { return index == 0 ? &descriptor : nullptr; },
    .createPlugin = create,
};

const void* getFactory (const char* id)
{
    return isSame (id, abi::Factory::id) ? &factory : nullptr;
}
} // namespace
} // namespace zv::clap

// All that is shared lives only as long as some instance does, so init and deinit may come any number of times. An
// instance that the host has not destroyed by deinit keeps the module loaded.
extern "C" ZENTROVA_EXPORT const zv::clap::abi::Entry clap_entry {
    .clapVersion = zv::clap::abi::version,
    .init = [] (const char*) { return true; },
    .deinit = zv::keepLoadedWhileInUse,
    .getFactory = zv::clap::getFactory,
};
