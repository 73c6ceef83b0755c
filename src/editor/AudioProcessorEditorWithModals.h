#pragma once

#include "editor/SharedLook.h"
#include "uikit/dialogs/About.h"
#include "uikit/dialogs/Modal.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace hwk::Legacy
{
/** An editor in the house look, with a dialog of its own. The derived class adds `modal` as its topmost child. */
class AudioProcessorEditorWithModals : public juce::AudioProcessorEditor
{
public:
    void showAbout();

    /** A short text with an OK button. */
    void showMessage (const juce::String& title, const juce::String& text);

    /** A question with OK and Cancel buttons. */
    void askToConfirm (const juce::String& title, const juce::String& text, std::function<void()> onConfirmed);

protected:
    explicit AudioProcessorEditorWithModals (juce::AudioProcessor&);

    /** Shows the dialog in front of a picture of the window, in place of any that is open. */
    void showDialog (Modal::Parameters);

    juce::SharedResourcePointer<SharedLook> sharedLook;
    About about;
    Modal modal;

private:
    void showText (const juce::String& title, const juce::String& text, int buttons);

    juce::Label message; // the dialog's own text is set too small for something that must be read
};
} // namespace hwk::Legacy
