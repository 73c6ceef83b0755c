#include "support/Watchdog.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace zv::test
{
Watchdog::Watchdog (std::string whatIsRunning, int timeoutSeconds) : what (std::move (whatIsRunning))
{
    thread = std::thread (
        [this, timeoutSeconds]
        {
            std::unique_lock lock (mutex);

            if (! ended.wait_for (lock, std::chrono::seconds (timeoutSeconds), [this] { return hasEnded; }))
            {
                std::fprintf (stderr, "\n%s has not returned after %d s\n", what.c_str(), timeoutSeconds);
                std::fflush (stderr);
                std::_Exit (EXIT_FAILURE);
            }
        });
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
} // namespace zv::test
