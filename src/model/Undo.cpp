#include "model/Undo.h"

namespace zv
{
Undo::Undo (DocumentOwner& documentOwner, const juce::CriticalSection& lock)
    : owner (documentOwner), documentLock (lock)
{
    startTimer (intervalMs);
}

Undo::~Undo()
{
    stop();
}

void Undo::watchCopyOf (const juce::ValueTree& tree)
{
    watchedCopies.push_back (tree);
    watchedCopies.back().addListener (this);
}

void Undo::noteChange()
{
    if (! isStopped)
        triggerAsyncUpdate();
}

void Undo::handleAsyncUpdate()
{
    if (! isStopped && ! isTimerRunning())
        startTimer (intervalMs);
}

void Undo::stop()
{
    isStopped = true;
    cancelPendingUpdate();
    stopTimer();
}

int Undo::getNumSnapshots() const
{
    const juce::ScopedLock lock (documentLock);
    return (int) snapshots.size();
}

juce::uint32 Undo::getTimesCleared() const
{
    const juce::ScopedLock lock (documentLock);
    return timesCleared;
}

void Undo::clear()
{
    const juce::ScopedLock lock (documentLock);
    snapshots.clear();
    ++timesCleared;
    sendChangeMessage();
    noteChange(); // the state that is current now is the first snapshot to take
}

void Undo::timerCallback()
{
    if (paused)
        return;

    const auto clearedBefore = getTimesCleared();
    const auto text = owner.getStateText();
    const juce::ScopedLock lock (documentLock);

    if (timesCleared != clearedBefore)
        return;

    // A move of the master gain alone would be a step that undoes nothing, so the newest snapshot only takes it up.
    if (! snapshots.empty() && (snapshots.front() == text || owner.differOnlyInMasterGain (snapshots.front(), text)))
    {
        // Nothing has changed since the last snapshot, and until something does there is nothing to do.
        snapshots.front() = text;
        stopTimer();
        return;
    }

    snapshots.push_front (text);

    if (getNumSnapshots() > maxSnapshots)
        snapshots.pop_back();

    if (canUndo())
        sendChangeMessage();
}

void Undo::undo()
{
    juce::String previous;
    juce::uint32 clearedBefore = 0;

    {
        const juce::ScopedLock lock (documentLock);

        if (! canUndo())
            return;

        snapshots.pop_front();
        previous = snapshots.front();
        clearedBefore = timesCleared;
    }

    if (owner.loadPreset (previous, false))
    {
        // The master gain stays as it is, so the state may differ from the snapshot. That must not count as an edit.
        const auto restored = owner.getStateText();
        const juce::ScopedLock lock (documentLock);

        if (timesCleared == clearedBefore)
            snapshots.front() = restored;
    }

    sendChangeMessage();
}
} // namespace zv
