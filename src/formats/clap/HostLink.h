#pragma once

#include "formats/clap/Abi.h"

#include <atomic>
#include <optional>

namespace zv::clap
{
/** What an instance tells its host. A host may lack any of it.

    The host takes most news only on its main thread, so the request functions note it, from any thread but the audio
    thread, and ask to be called back; deliver() then passes it on. Some hosts never call back, so it also borrows a
    timer of the host's where there is one.
*/
class HostLink
{
public:
    /** In pixels. */
    struct Size
    {
        std::uint32_t width = 0, height = 0;

        bool operator== (const Size&) const = default;
    };

    // Main thread.
    explicit HostLink (const abi::Host&);
    ~HostLink();

    void requestValueRescan();
    void requestSave();
    void requestResize (Size);
    void cancelResize();

    /** Asks for a process or flush call, in which parameter edits can be handed over. */
    void requestFlush() const;

    /** Main thread. */
    void deliver();

    /** Main thread, once the plug-in's init has returned: a host reads the plug-in's extensions only then, and
        refuses a timer that it could not call. Asks once.
    */
    void borrowTimer();

private:
    const abi::Host& host;
    const abi::HostParams* const params;
    const abi::HostState* const state;
    const abi::HostGui* const gui;
    const abi::HostTimer* const timers;
    std::optional<std::uint32_t> timerId;
    bool hasAskedForTimer = false;

    std::atomic<bool> valuesChanged { false }, stateChanged { false };
    std::atomic<Size> wantedSize { Size {} };
};
} // namespace zv::clap
