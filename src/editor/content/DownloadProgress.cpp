/*
 * Runs the install on a worker thread and paints its progress on the message thread. The worker
 * passes each status to report(), which stores it under the lock and triggers an async update;
 * handleAsyncUpdate() then copies it to shown, which only the message thread touches. start() sets
 * address and destination while no worker runs, so the worker reads them without the lock.
 */
#include "editor/content/DownloadProgress.h"

#include "editor/content/ContentArchive.h"
#include "editor/content/ContentServer.h"
#include "model/Units.h"
#include "platform/Folders.h"
#include "uikit/look/Fonts.h"

namespace zv
{
juce::String DownloadProgress::Status::getText() const
{
    switch (phase)
    {
        case Phase::downloading: return "Downloading Factory Content";
        case Phase::unpacking: return "Unpacking Factory Content";
        case Phase::done: return "Factory Content Downloaded and Installed";
        case Phase::failed: return failure;
        case Phase::idle: break;
    }

    return {};
}

DownloadProgress::DownloadProgress() : juce::Thread ("Content install")
{
    setInterceptsMouseClicks (false, false);
}

DownloadProgress::~DownloadProgress()
{
    // Waits without a time limit, as the thread uses this object. It must end before the pending
    // update is cancelled, or it could trigger another one afterwards.
    stopThread (-1);
    cancelPendingUpdate();
}

void DownloadProgress::start()
{
    if (shown.isBusy() || shown.phase == Phase::done)
        return;

    stopThread (-1); // the last try has reported, but its thread may not have left yet

    address = contentServer::archiveAddress();
    destination = platform::contentFolder();
    // Marked busy at once, not with the first update. A second start() is thus refused, and
    // handleAsyncUpdate() sees the change from busy to ended even if the install fails before any
    // update has run.
    shown = { Phase::downloading };
    report (shown);

    if (! startThread())
        report ({ Phase::failed, 0.0f, "The download could not be started" });
}

void DownloadProgress::paint (juce::Graphics& g)
{
    const auto line = getLocalBounds().removeFromTop (20);

    g.setColour (juce::Colours::white);
    g.setFont (hwk::Fonts::semiBold().withHeight (16.0f));
    g.drawFittedText (shown.getText(), line, juce::Justification::centred, 1);

    if (shown.phase == Phase::done)
    {
        g.setFont (13.0f);
        g.drawText ("Restart plugin to complete the process.", line.withY (15), juce::Justification::centred);
    }

    if (shown.isBusy())
        paintBar (g, line.getHeight());
}

void DownloadProgress::paintBar (juce::Graphics& g, int lineHeight) const
{
    constexpr int width = 200, height = 20;
    // Centres the bar in the space below the text line: in a component of 300 by 60 with a line of
    // 20, it starts at x 50 and y 30.
    const juce::Rectangle bar ((getWidth() - width) / 2, lineHeight + (getHeight() - lineHeight - height) / 2, width,
                               height);

    g.setColour (juce::Colour (0xb2ff0000));
    // At a fraction of 0.5 the fill is 100 wide, then loses 2 on each side to stay clear of the
    // frame.
    g.fillRect (bar.withWidth ((int) (shown.fraction * width)).reduced (2));

    g.setColour (juce::Colours::white);
    g.drawRect (bar);
    g.setFont (hwk::Fonts::regular().withHeight (12.0f));
    g.drawText (fixedText (100.0 * shown.fraction, 1) + "%", bar.withHeight (lineHeight), juce::Justification::centred);
}

void DownloadProgress::run()
{
    const auto result = install();
    report ({ result.wasOk() ? Phase::done : Phase::failed, 1.0f, result.getErrorMessage() });
}

juce::Result DownloadProgress::install()
{
    const auto progressOf = [this] (Phase phase)
    { return [this, phase] (float fraction) { report ({ phase, fraction }); }; };
    // Deletes the zip on every way out. The ContentArchive below is a temporary, so it is gone
    // before the file is deleted.
    const juce::TemporaryFile archive (".zip");

    if (const auto result = contentServer::download (address, archive.getFile(), progressOf (Phase::downloading));
        result.failed())
        return result;

    return ContentArchive (archive.getFile()).installInto (destination, progressOf (Phase::unpacking));
}

void DownloadProgress::report (Status status)
{
    const juce::ScopedLock scopedLock (lock);
    reported = std::move (status);
    // Triggers that come before the message thread gets to run merge into one update, so only the
    // newest status is shown.
    triggerAsyncUpdate();
}

void DownloadProgress::handleAsyncUpdate()
{
    // Must be read before shown is overwritten, as onEnded depends on the step from busy to not
    // busy.
    const auto wasBusy = shown.isBusy();

    {
        const juce::ScopedLock scopedLock (lock);
        shown = reported;
    }

    repaint();

    // Comes last, with the lock released and shown up to date, so the callback can call
    // getStatus().
    if (wasBusy && ! shown.isBusy())
        juce::NullCheckedInvocation::invoke (onEnded, shown.phase == Phase::done);
}
} // namespace zv
