#pragma once

#include "model/Attributes.h"

#include <juce_data_structures/juce_data_structures.h>

namespace hwk
{
/** Edits one tree of a document through the undo manager, and announces every edit with a change message.

    Children are addressed by position. A position that is not a child reads as defaults and takes no write.
    Every operation takes the document lock, so any thread but the audio thread may call it; listeners are added,
    removed and called on the message thread.
*/
class ValueTreeWrapper : public juce::ValueTree::Listener, public juce::ChangeBroadcaster
{
public:
    ValueTreeWrapper (const juce::ValueTree& wrapped, juce::UndoManager* undo, const juce::CriticalSection& lock);
    ~ValueTreeWrapper() override;

    int rowCount() const;

    /** Makes the tree an exact copy of the source, without replacing the tree object. */
    void replaceState (const juce::ValueTree& source);

    /** Registers a listener and sends a change message, so that it refreshes itself once. */
    void addListenerAndNotify (juce::ChangeListener* listener);

    /** For reading only, and only while the document lock is held. */
    const juce::ValueTree& getTree() const { return tree; }
    const juce::CriticalSection& getDocumentLock() const { return documentLock; }

protected:
    /** One undo step: holds the document lock, opens a transaction, and announces the change when it ends. */
    class Transaction
    {
    public:
        explicit Transaction (ValueTreeWrapper& stateToEdit);
        ~Transaction();

    private:
        ValueTreeWrapper& state;
        const juce::ScopedLock lock;
    };

    /** Reads an attribute of a child. */
    template <typename Value>
    Value get (int row, const juce::Identifier& name, Value fallback = {}) const
    {
        const juce::ScopedLock lock (documentLock);
        return zv::readAttribute (tree.getChild (row), name, fallback);
    }

    /** Writes an attribute of a child as an undo step of its own. */
    template <typename Value>
    void set (int row, const juce::Identifier& name, const Value& value)
    {
        const Transaction transaction (*this);
        write (tree.getChild (row), name, value);
    }

    /** Writes an attribute within the current transaction. */
    template <typename Value>
    void write (juce::ValueTree target, const juce::Identifier& name, const Value& value)
    {
        if (target.isValid())
            target.setProperty (name, zv::toAttribute (value), undoManager);
    }

    /** Called by replaceState, with the lock still held, for bringing up to date whatever follows from the tree. */
    virtual void stateReplaced() {}

    juce::ValueTree tree;
    juce::UndoManager* const undoManager;
    const juce::CriticalSection& documentLock;

private:
    void valueTreePropertyChanged (juce::ValueTree& changed, const juce::Identifier&) override;
};
} // namespace hwk
