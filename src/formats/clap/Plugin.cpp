/*
 * Puts an Instance behind the table of functions that a CLAP host calls. createPlugin() makes a
 * Handle with its own copy of that table, and init() then fills in the host link, the message
 * thread and the instance. Building, activating, deactivating and tearing down the instance are
 * passed to the message thread, while reset and process go straight to the renderer. Whatever goes
 * through Instance::of() needs an init() that has succeeded.
 */
#include "formats/clap/Plugin.h"

#include "formats/clap/Extensions.h"
#include "formats/clap/Instance.h"
#include "formats/clap/MessageThread.h"

namespace zv::clap
{
namespace
{
// The null ends the list, as no count goes with it.
constexpr const char* features[] { "instrument", "sampler", "stereo", nullptr };

/** What the host holds. It stays empty until init(), the first call that is sure to come on the main thread. */
struct Handle
{
    static Handle& of (const abi::Plugin* plugin) { return *static_cast<Handle*> (plugin->pluginData); }

    abi::Plugin functions;
    const abi::Host& host;
    // The instance holds on to the host link, so it is declared after it: members are destroyed in
    // reverse order.
    std::optional<HostLink> hostLink {};
    std::optional<juce::SharedResourcePointer<MessageThread>> messageThread {};
    std::unique_ptr<Instance> instance {};
};

bool init (const abi::Plugin* plugin)
{
    auto& handle = Handle::of (plugin);

    // A repeated call changes nothing once an instance exists; after a failure everything is built
    // afresh.
    if (handle.instance != nullptr)
        return true;

    try
    {
        handle.hostLink.emplace (handle.host);
        handle.messageThread.emplace();
        handle.instance = MessageThread::call ([&] { return std::make_unique<Instance> (*handle.hostLink); });
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

void destroy (const abi::Plugin* plugin)
{
    // Takes ownership, so the handle is freed on return even if init() never made an instance.
    const std::unique_ptr<Handle> handle (&Handle::of (plugin));

    if (handle->instance != nullptr)
        MessageThread::call ([&] { handle->instance.reset(); });
}

bool activate (const abi::Plugin* plugin, double sampleRate, std::uint32_t, std::uint32_t maxFrames)
{
    // Infinity would pass a test for above zero alone.
    if (! std::isfinite (sampleRate) || sampleRate <= 0.0)
        return false;

    // A count beyond the range of int is cut to its largest value: 4294967295 becomes 2147483647.
    const auto blockSize = static_cast<int> (std::min<std::uint32_t> (maxFrames, std::numeric_limits<int>::max()));
    Instance::of (plugin).host.borrowTimer();

    try
    {
        MessageThread::call ([=] { Instance::of (plugin).renderer.activate (sampleRate, blockSize); });
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

void deliverNews (const abi::Plugin* plugin)
{
    auto& host = Instance::of (plugin).host;
    host.borrowTimer();
    host.deliver();
}

void deactivate (const abi::Plugin* plugin)
{
    MessageThread::call ([=] { Instance::of (plugin).renderer.deactivate(); });
}

constexpr abi::Plugin pluginFunctions {
    .descriptor = &descriptor,
    .pluginData = nullptr,
    .init = init,
    .destroy = destroy,
    .activate = activate,
    .deactivate = deactivate,
    .startProcessing = [] (auto*) { return true; },
    .stopProcessing = [] (auto*) {},
    .reset = [] (auto* plugin) { Instance::of (plugin).renderer.reset(); },
    .process = [] (auto* plugin, auto* call) { return Instance::of (plugin).renderer.process (*call); },
    .getExtension = [] (auto*, auto* id) { return findExtension (id); },
    .onMainThread = [] (auto* plugin) { deliverNews (plugin); },
};
} // namespace

const abi::Descriptor descriptor {
    .clapVersion = abi::version,
    .id = "com.harlowick.zentrova",
    .name = JucePlugin_Name,
    .vendor = JucePlugin_Manufacturer,
    .url = "",
    .manualUrl = "",
    .supportUrl = "",
    .version = JucePlugin_VersionString,
    .description = "A sample-based step instrument",
    .features = features,
};

Instance& Instance::of (const abi::Plugin* plugin)
{
    return *Handle::of (plugin).instance;
}

const abi::Plugin* createPlugin (const abi::Host& host)
{
    auto* handle = new Handle { pluginFunctions, host };
    // The host hands back only the plug-in pointer, and Handle::of() gets from there to the handle
    // through this field.
    handle->functions.pluginData = handle;
    return &handle->functions;
}
} // namespace zv::clap
