#pragma once

#include "model/DocumentOwner.h"

#include <juce_data_structures/juce_data_structures.h>
#include <juce_events/juce_events.h>

#include <atomic>
#include <deque>
#include <list>

namespace zv
{
/** The undo that the user gets: a history of whole-state snapshots, taken twice a second. There is no redo.

    It sends a change message whenever canUndo may have changed. Snapshots are taken and restored on the message
    thread; any thread may clear them. It hears of every change to the state through the trees that it watches and
    through noteChange, and its timer runs only from a change until a snapshot finds nothing new.
*/
class Undo : public juce::Timer,
             public juce::ChangeBroadcaster,
             private juce::ValueTree::Listener,
             private juce::AsyncUpdater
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

    /** Watches a copy of a tree of the state, which lives as long as the history. */
    void watchCopyOf (const juce::ValueTree&);

    /** Watches that very tree, also once it is assigned another; it has to be unwatched before it goes. */
    void watch (juce::ValueTree& tree) { tree.addListener (this); }
    void unwatch (juce::ValueTree& tree) { tree.removeListener (this); }

    /** For state that no watched tree holds. Any thread but the audio thread. */
    void noteChange();

    /** No snapshot is taken any more; for an owner that is going. */
    void stop();

    /** Takes a snapshot, unless paused or the state equals the newest one but for the master gain. */
    void timerCallback() override;

private:
    juce::uint32 getTimesCleared() const;

    void handleAsyncUpdate() override;
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override { noteChange(); }
    void valueTreeChildAdded (juce::ValueTree&, juce::ValueTree&) override { noteChange(); }
    void valueTreeChildRemoved (juce::ValueTree&, juce::ValueTree&, int) override { noteChange(); }
    void valueTreeChildOrderChanged (juce::ValueTree&, int, int) override { noteChange(); }
    void valueTreeRedirected (juce::ValueTree&) override { noteChange(); }

    DocumentOwner& owner;
    const juce::CriticalSection& documentLock;
    std::deque<juce::String> snapshots; // the newest first

    // The owner is called without the lock, so a text it gave may predate a state restored on another thread.
    juce::uint32 timesCleared = 0;

    std::list<juce::ValueTree> watchedCopies; // a list, because a tree's listeners stay with the object
    std::atomic<bool> isStopped { false };
};
} // namespace zv
