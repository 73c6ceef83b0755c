#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace zv::test
{
/** Ends the whole test program with a failure when it is not destroyed in time: for showing that a call returns at
    all, since a call that never returns cannot be failed any other way.
*/
class Watchdog
{
public:
    Watchdog (std::string whatIsRunning, int timeoutSeconds = 60);
    ~Watchdog();

private:
    std::string what;
    std::mutex mutex;
    std::condition_variable ended;
    bool hasEnded = false;
    std::thread thread;
};
} // namespace zv::test
