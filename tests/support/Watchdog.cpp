/*
 * Watches from a second thread while the constructing thread does the work, and ends the process
 * from there. The watcher wakes every 20 ms to compare time and memory with their limits, until
 * the destructor sets the flag under the mutex, wakes it and joins it.
 */
#include "support/Watchdog.h"

#include <juce_core/juce_core.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace zv::test
{
namespace
{
/** The memory that the program uses, in megabytes; 0 where that is not known. */
long residentMegabytes()
{
#if JUCE_LINUX
    long pages = 0, residentPages = 0;

    if (auto* statm = std::fopen ("/proc/self/statm", "r"))
    {
        if (std::fscanf (statm, "%ld %ld", &pages, &residentPages) != 2)
            residentPages = 0;

        std::fclose (statm);
    }

    // The file counts in pages: 25600 pages of 4096 bytes make 100 MB.
    return residentPages * (long) juce::SystemStats::getPageSize() / (1024 * 1024);
#else
    return 0;
#endif
}

[[noreturn]] void fail (const std::string& what, const char* reason)
{
    std::fprintf (stderr, "\n%s %s\n", what.c_str(), reason);
    std::fflush (stderr);
    // Runs no destructors or exit handlers, which might wait for the very call that hangs.
    std::_Exit (EXIT_FAILURE);
}
} // namespace

// The thread starts in this list, so it has to stay the last member: the mutex, condition and flag
// that it uses must exist first.
Watchdog::Watchdog (std::string whatIsRunning, int timeoutSeconds, int maxGrowthMegabytes)
    : what (std::move (whatIsRunning)), thread ([=, this] { watch (timeoutSeconds, maxGrowthMegabytes); })
{
}

Watchdog::~Watchdog()
{
    {
        const std::scoped_lock lock (mutex);
        hasEnded = true;
    }

    ended.notify_one();
    thread.join();
}

void Watchdog::watch (int timeoutSeconds, int maxGrowthMegabytes)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds (timeoutSeconds);
    const auto initialMegabytes = residentMegabytes();
    std::unique_lock lock (mutex);

    while (! ended.wait_for (lock, std::chrono::milliseconds (20), [this] { return hasEnded; }))
    {
        if (std::chrono::steady_clock::now() > deadline)
            fail (what, ("has not ended after " + std::to_string (timeoutSeconds) + " s").c_str());

        if (residentMegabytes() > initialMegabytes + maxGrowthMegabytes)
            fail (what, ("has taken more than " + std::to_string (maxGrowthMegabytes) + " MB").c_str());
    }
}
} // namespace zv::test
