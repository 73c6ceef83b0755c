#pragma once

#include "model/DocumentOwner.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <deque>

namespace zv
{
/** The undo that the user gets: a history of whole-state snapshots, taken twice a second. There is no redo.

    It sends a change message whenever canUndo may have changed. Snapshots are taken and restored on the message
    thread; any thread may clear them.
*/
class Undo : public juce::Timer, public juce::ChangeBroadcaster
{
public:
    static constexpr int intervalMs = 500;
    static constexpr int maxSnapshots = 150;

    Undo (DocumentOwner& documentOwner, const juce::CriticalSection& lock);
    ~Undo() override;

    /** Set for the length of a drag, so that the drag becomes one step. */
    std::atomic<bool> paused { false };

    bool canUndo() const { return getNumSnapshots() >= 2; }
    int getNumSnapshots() const;

    /** Drops the newest snapshot and loads the one before it. */
    void undo();

    void clear();

    /** Takes a snapshot, unless paused or the state equals the newest one but for the master gain. */
    void timerCallback() override;

private:
    juce::uint32 getTimesCleared() const;

    DocumentOwner& owner;
    const juce::CriticalSection& documentLock;
    std::deque<juce::String> snapshots; // the newest first

    // The owner is called without the lock, so a text it gave may predate a state restored on another thread.
    juce::uint32 timesCleared = 0;
};
} // namespace zv
