/*
 * Runs the framework's message loop in short slices until a condition holds or a time limit is
 * reached.
 */
#include "support/Messages.h"

#include <juce_events/juce_events.h>

namespace zv::test
{
void deliverMessages()
{
    constexpr int rounds = 4;

    // Shared, because a marker may still be queued after the wait has timed out.
    const auto delivered = std::make_shared<int> (0);

    struct Marker
    {
        std::shared_ptr<int> count;

        void operator()() const
        {
            if (++*count < rounds)
                juce::MessageManager::callAsync (*this);
        }
    };

    // What a message posts runs ahead of the next marker, so a chain is followed four messages
    // deep.
    juce::MessageManager::callAsync (Marker { delivered });
    (void) waitUntil ([&] { return *delivered == rounds; });
}

bool waitUntil (const std::function<bool()>& condition)
{
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + 60'000.0;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounterHiRes() > deadline)
            return false;

        runMessagesFor (1);
    }

    return true;
}

void runMessagesFor (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}
} // namespace zv::test
