#include "formats/clap/MessageThread.h"

#if JUCE_LINUX

namespace zv::clap
{
namespace
{
void runMessages (std::promise<void> started)
{
    juce::Thread::setCurrentThreadName ("Zentrova UI");

    const juce::ScopedJuceInitialiser_GUI framework;
    started.set_value();
    juce::MessageManager::getInstance()->runDispatchLoop();
}
} // namespace

MessageThread::MessageThread()
{
    std::promise<void> started;
    const auto running = started.get_future();

    thread = std::thread (runMessages, std::move (started));
    running.wait();
}

MessageThread::~MessageThread()
{
    // Asked from here, the loop could end and delete the message manager while the request is still using it.
    call ([] { juce::MessageManager::getInstance()->stopDispatchLoop(); });
    thread.join();
}
} // namespace zv::clap

#endif
