#include "bench/Cases.h"
#include "host/ClapPlugin.h"
#include "host/States.h"

#include <dirent.h>
#include <fstream>
#include <set>
#include <thread>

namespace zv::bench
{
namespace
{
using ThreadIds = std::set<int>;

ThreadIds threadsOfThisProcess()
{
    ThreadIds ids;

    if (auto* folder = opendir ("/proc/self/task"))
    {
        while (const auto* entry = readdir (folder))
            if (const auto id = std::atoi (entry->d_name); id > 0)
                ids.insert (id);

        closedir (folder);
    }

    return ids;
}

/** What those threads have run for, in seconds, as the scheduler counts it to the nanosecond. */
double runSeconds (const ThreadIds& ids)
{
    double nanoseconds = 0.0;

    for (const auto id : ids)
    {
        double running = 0.0;

        if (std::ifstream ("/proc/self/task/" + std::to_string (id) + "/schedstat") >> running)
            nanoseconds += running;
    }

    return 1.0e-9 * nanoseconds;
}

/** Only the threads that the module has started: the host's own calls are not counted. */
double shareOfACore (const ThreadIds& hostThreads)
{
    constexpr int seconds = 10;

    ThreadIds moduleThreads;
    std::ranges::set_difference (threadsOfThisProcess(), hostThreads,
                                 std::inserter (moduleThreads, moduleThreads.begin()));

    const auto before = runSeconds (moduleThreads);
    std::this_thread::sleep_for (std::chrono::seconds (seconds));
    return (runSeconds (moduleThreads) - before) / seconds;
}

/** Plays until the instance sleeps, as a host that honours that then stops calling. */
void bringToRest (host::ClapPlugin& plugin)
{
    juce::AudioBuffer<float> block (2, blockSize);
    const host::ClapEventList noEvents;

    for (int i = 0; i < 4 * (int) sampleRate / blockSize; ++i)
        if (plugin.process (block, noEvents, nullptr) == clap::abi::ProcessStatus::sleep)
            return;
}
} // namespace

Results measureIdleInstances (const juce::File& clapModule)
{
    const auto hostThreads = threadsOfThisProcess();
    const auto state = host::stateFromXml (*juce::parseXML (steppingSong (16).toXml()));
    std::vector<std::unique_ptr<host::ClapPlugin>> instances;
    Results results;

    for (const auto count : { 1, 32 })
    {
        while ((int) instances.size() < count)
        {
            auto& plugin = *instances.emplace_back (std::make_unique<host::ClapPlugin> (clapModule));
            plugin.setState (state);
            plugin.activate (sampleRate, blockSize);
            bringToRest (plugin);
        }

        // Whatever loading and restoring set going has had time to end.
        std::this_thread::sleep_for (std::chrono::seconds (2));
        const auto share = 100.0 * shareOfACore (hostThreads);

        results.push_back ({ juce::String (count) + (count == 1 ? " idle CLAP instance" : " idle CLAP instances")
                                 + " without an editor, in a host that lends no timers: the module's own threads",
                             juce::String (share, 3) + " % of a core", count == 1 ? "under 0.1 %" : "",
                             count != 1 || share < 0.1 });
    }

    for (auto& plugin : instances)
        plugin->deactivate();

    return results;
}
} // namespace zv::bench
