#include "model/ValueTreeWrapper.h"

namespace hwk
{
ValueTreeWrapper::Transaction::Transaction (ValueTreeWrapper& stateToEdit)
    : state (stateToEdit), lock (stateToEdit.documentLock)
{
    state.undoManager->beginNewTransaction();
}

ValueTreeWrapper::Transaction::~Transaction()
{
    state.sendChangeMessage();
}

ValueTreeWrapper::ValueTreeWrapper (const juce::ValueTree& wrapped, juce::UndoManager* undo,
                                    const juce::CriticalSection& lock)
    : tree (wrapped), undoManager (undo), documentLock (lock)
{
    jassert (undoManager != nullptr);
    tree.addListener (this);
}

ValueTreeWrapper::~ValueTreeWrapper()
{
    tree.removeListener (this);
}

int ValueTreeWrapper::rowCount() const
{
    const juce::ScopedLock lock (documentLock);
    return tree.getNumChildren();
}

void ValueTreeWrapper::replaceState (const juce::ValueTree& source)
{
    // The undo manager forgets whole transactions only, so loads that joined the current one would pile up for ever.
    const Transaction transaction (*this);

    if (source == tree)
        return;

    tree.removeAllProperties (undoManager); // so that the attributes take the source's order too
    tree.copyPropertiesAndChildrenFrom (source, undoManager);
    stateReplaced();
}

void ValueTreeWrapper::addListenerAndNotify (juce::ChangeListener* listener)
{
    addChangeListener (listener);
    sendChangeMessage();
}

void ValueTreeWrapper::valueTreePropertyChanged (juce::ValueTree& changed, const juce::Identifier&)
{
    if (changed == tree)
        sendChangeMessage();
}
} // namespace hwk
