#include "formats/clap/MessageThread.h"

#if JUCE_LINUX

namespace zv::clap
{
namespace
{
void runMessages (std::promise<void> started, std::future<void> stopPosted)
{
    juce::Thread::setCurrentThreadName ("Zentrova UI");

    const juce::ScopedJuceInitialiser_GUI framework;
    started.set_value();
    juce::MessageManager::getInstance()->runDispatchLoop();

    // Whoever posts a message still uses the queue after it has been delivered, so the queue must stay until then.
    stopPosted.wait();
}
} // namespace

MessageThread::MessageThread()
{
    std::promise<void> started;
    const auto running = started.get_future();

    thread = std::thread (runMessages, std::move (started), stopPosted.get_future());
    running.wait();
}

MessageThread::~MessageThread()
{
    juce::MessageManager::getInstance()->stopDispatchLoop();
    stopPosted.set_value();
    thread.join();
}
} // namespace zv::clap

#endif
