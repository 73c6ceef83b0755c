#pragma once

#include <juce_events/juce_events.h>

#include <functional>

namespace zv
{
/** One comparison of the installed content version with the server's, made on a thread of its own.
    Create and destroy it on the message thread; destroying it abandons the request.
*/
class UpdateCheck final : private juce::Thread, private juce::AsyncUpdater
{
public:
    /** The callback runs on the message thread, and only when the server's version is the higher one. */
    explicit UpdateCheck (std::function<void()> onUpdateFound);
    ~UpdateCheck() override;

private:
    void run() override;
    void handleAsyncUpdate() override;

    const std::function<void()> callback;
    const juce::String address;
    const int installedVersion;
};
} // namespace zv
