#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace zv::test
{
/** Ends the whole test program with a failure when it is not destroyed in time, or when the program's memory grows by
    more than a bound meanwhile: for showing that a call returns at all, and without taking all the memory there is,
    since a call that hangs or blows up cannot be failed any other way. The memory is watched where the system tells
    it.
*/
class Watchdog
{
public:
    explicit Watchdog (std::string whatIsRunning, int timeoutSeconds = 60, int maxGrowthMegabytes = 1024);
    ~Watchdog();

private:
    void watch (int timeoutSeconds, int maxGrowthMegabytes);

    std::string what;
    std::mutex mutex;
    std::condition_variable ended;
    bool hasEnded = false;
    std::thread thread;
};
} // namespace zv::test
