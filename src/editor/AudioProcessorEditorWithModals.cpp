/*
 * Shows the About page, messages and questions in a single modal dialog over a picture of the
 * editor. showMessage() and askToConfirm() go through showText(), which fills one shared label;
 * that and showAbout() end in showDialog(), which replaces an open dialog. A confirmed action is
 * posted to the message loop instead of being run inside the dialog's callback.
 */
#include "editor/AudioProcessorEditorWithModals.h"

#include "uikit/WhileAlive.h"
#include "uikit/look/Fonts.h"

#include <BinaryData.h>

namespace hwk::Legacy
{
namespace
{
juce::String aboutText (juce::AudioProcessor::WrapperType format)
{
    constexpr auto trademark = "VST is a trademark of Steinberg Media Technologies GmbH, registered in Europe and "
                               "other countries.\n\n";

    return juce::String::fromUTF8 (BinaryData::about_txt, BinaryData::about_txtSize)
        .replace ("{{versionString}}", "v" JucePlugin_VersionString)
        .replace ("{{VST}}", format == juce::AudioProcessor::wrapperType_VST3 ? trademark : "");
}
} // namespace

AudioProcessorEditorWithModals::AudioProcessorEditorWithModals (juce::AudioProcessor& owner)
    : juce::AudioProcessorEditor (owner)
{
    about.setText (aboutText (owner.wrapperType));

    message.setFont (Fonts::regular().withHeight (16.0f));
    message.setJustificationType (juce::Justification::topLeft);
    message.setBorderSize ({});
    // At 1.0 the label does not squeeze the letters to fit a long line.
    message.setMinimumHorizontalScale (1.0f);
}

void AudioProcessorEditorWithModals::showAbout()
{
    // The margin of 20 keeps the dialog inside a small window: a width of 300 gives 280, while 600
    // gives the full 400.
    showDialog ({ .flags = ModalFlags::contentFillsBody | ModalFlags::closeOnClickOutside,
                  .width = std::min (getWidth() - 20, 400),
                  .height = std::min (getHeight() - 20, 250),
                  .content = &about });
    about.restart();
}

void AudioProcessorEditorWithModals::showMessage (const juce::String& title, const juce::String& text)
{
    showText (title, text, ModalFlags::okButton);
}

void AudioProcessorEditorWithModals::askToConfirm (const juce::String& title, const juce::String& text,
                                                   std::function<void()> onConfirmed)
{
    showText (title, text, ModalFlags::okButton | ModalFlags::cancelButton);

    // Only OK posts the action; other results drop it.
    modal.onResult = [action = whileAlive (*this, std::move (onConfirmed))] (Modal::results result, Modal*)
    {
        // The dialog closes after this call, which must not take a message from the action with it.
        if (result == Modal::results::ok)
            juce::MessageManager::callAsync (action);
    };
}

void AudioProcessorEditorWithModals::showText (const juce::String& title, const juce::String& text, int buttons)
{
    message.setText (text, juce::dontSendNotification);
    showDialog (
        { .title = title, .flags = ModalFlags::title | buttons, .width = 360, .height = 140, .content = &message });
}

void AudioProcessorEditorWithModals::showDialog (Modal::Parameters parameters)
{
    // Closed before the snapshot, or the old dialog would be in the picture behind the new one.
    modal.close();

    const auto backdrop = createComponentSnapshot (getLocalBounds());
    // Points to a local image, so the pointer is valid only until this method returns.
    parameters.backdrop = &backdrop;
    modal.show (parameters);
}
} // namespace hwk::Legacy
