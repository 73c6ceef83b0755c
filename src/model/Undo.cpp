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
        snapshots.front() = text;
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
