#pragma once

#include "model/Controller.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>

namespace zv
{
/** Tells the host that its song needs saving after an edit that no parameter carries.

    A host sees only parameters change, and would close a song with edited lists without offering to save it. Edits
    may be made on any thread but the audio thread. The host hears of them on the message thread and a few times a
    second at most, since some hosts save the state or make an undo step each time. Its timer runs only from an edit
    until it has been reported.
*/
class EditReporter final : public juce::Timer, private juce::ValueTree::Listener, private juce::AsyncUpdater
{
public:
    /** Watches the controller's lists and routes. */
    EditReporter (juce::AudioProcessor& processorToReport, Controller& controller);
    ~EditReporter() override;

    /** For state that is kept outside the lists and routes. */
    void noteEdit();

    /** Forgets the unreported edits. While the result lives, what the calling thread changes is no edit. */
    [[nodiscard]] juce::ScopedValueSetter<bool> beginSavedState();

    void timerCallback() override;

private:
    void handleAsyncUpdate() override;
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier& name) override;
    void valueTreeChildAdded (juce::ValueTree&, juce::ValueTree&) override { noteEdit(); }
    void valueTreeChildRemoved (juce::ValueTree&, juce::ValueTree&, int) override { noteEdit(); }
    void valueTreeChildOrderChanged (juce::ValueTree&, int, int) override { noteEdit(); }

    juce::AudioProcessor& processor;
    std::array<juce::ValueTree, Controller::numStates> trees;
    juce::ThreadLocalValue<bool> isSettingSavedState;
    std::atomic<bool> hasUnreportedEdit { false };
};
} // namespace zv
