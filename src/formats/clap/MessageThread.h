#pragma once

#include <juce_events/juce_events.h>

#include <future>
#include <thread>

namespace zv::clap
{
/** Keeps JUCE's messages and timers running. All instances share one through a juce::SharedResourcePointer.

    On Windows the host's main thread is the message thread. On Linux no event loop can be counted on in a host, so
    the module runs its own on a thread of its own. That thread never waits for the host.
*/
class MessageThread
{
public:
#if JUCE_LINUX
    MessageThread();
    ~MessageThread();
#endif

    /** Runs a function on the message thread and waits for its result. */
    template <typename Function>
    static auto call (Function function)
    {
        if (juce::MessageManager::existsAndIsCurrentThread())
            return function();

        const auto task = std::make_shared<std::packaged_task<decltype (function())()>> (std::move (function));
        auto result = task->get_future();
        juce::MessageManager::callAsync ([task] { (*task)(); });
        return result.get();
    }

private:
#if JUCE_LINUX
    std::promise<void> stopPosted;
    std::thread thread;
#else
    const juce::ScopedJuceInitialiser_GUI framework;
#endif
};
} // namespace zv::clap
