/*
 * Gathers bursts of edits into single host notifications. noteEdit raises a flag on the editing
 * thread, the async update starts the timer on the message thread, and the timer reports if the
 * flag is still up.
 */
#include "plugin/EditReporter.h"

namespace zv
{
namespace
{
constexpr int intervalMs = 200;
}

EditReporter::EditReporter (juce::AudioProcessor& processorToReport, Controller& controller)
    : processor (processorToReport)
{
    for (size_t i = 0; i < trees.size(); ++i)
    {
        trees[i] = controller.getStates()[i]->getTree();
        trees[i].addListener (this);
    }
}

EditReporter::~EditReporter()
{
    cancelPendingUpdate();
    stopTimer();
}

void EditReporter::noteEdit()
{
    if (isSettingSavedState.get())
        return;

    hasUnreportedEdit = true;
    triggerAsyncUpdate();
}

void EditReporter::handleAsyncUpdate()
{
    // A running timer is left alone, since restarting it would put off the report for as long as
    // edits keep coming.
    if (! isTimerRunning())
        startTimer (intervalMs);
}

juce::ScopedValueSetter<bool> EditReporter::beginSavedState()
{
    // A timer already running still fires, but finds the flag down and reports nothing.
    hasUnreportedEdit = false;
    return { isSettingSavedState.get(), true };
}

void EditReporter::timerCallback()
{
    stopTimer();

    if (hasUnreportedEdit.exchange (false))
        processor.updateHostDisplay (juce::AudioProcessor::ChangeDetails().withNonParameterStateChanged (true));
}

void EditReporter::valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier& name)
{
    // A file that turns out to be missing, or to be back, is nothing that the user did.
    if (name != IDs::load_error)
        noteEdit();
}
} // namespace zv
