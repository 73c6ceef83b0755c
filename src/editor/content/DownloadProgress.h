#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace zv
{
/** Downloads and unpacks the factory content on a thread of its own, and shows how far that has come.
    Message thread.
*/
class DownloadProgress final : public juce::Component, private juce::Thread, private juce::AsyncUpdater
{
public:
    enum class Phase
    {
        idle,
        downloading,
        unpacking,
        done,
        failed
    };

    struct Status
    {
        Phase phase = Phase::idle;
        float fraction = 0.0f;
        juce::String failure {};

        bool isBusy() const { return phase == Phase::downloading || phase == Phase::unpacking; }

        /** The line that tells the user of this status. */
        juce::String getText() const;
    };

    DownloadProgress();
    ~DownloadProgress() override;

    /** Begins an install, unless one is running or has succeeded. */
    void start();

    /** The status on display. */
    const Status& getStatus() const { return shown; }

    void paint (juce::Graphics&) override;

    /** Called once for every install that was begun. */
    std::function<void (bool succeeded)> onEnded;

private:
    void run() override;
    juce::Result install();
    void report (Status);
    void handleAsyncUpdate() override;
    void paintBar (juce::Graphics&, int lineHeight) const;

    juce::String address;
    juce::File destination;
    Status shown;

    juce::CriticalSection lock;
    Status reported;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DownloadProgress)
};
} // namespace zv
