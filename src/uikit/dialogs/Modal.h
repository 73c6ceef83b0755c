#pragma once

#include "uikit/dialogs/ButtonWithLabel.h"
#include "uikit/dialogs/ModalBody.h"

#include <functional>

namespace hwk
{
/** A dialog inside the window: it covers the window with a blurred, darkened picture of it and shows a centred body.
    The owner adds it as a hidden child and keeps it as large as the window.

    While it shows it has the keyboard, and no key reaches the window behind it. Return presses OK, or the only
    button; Escape presses Cancel, or closes the dialog as a click outside it would, or presses its only button.
    The keyboard comes back to it from the window behind, as when an X11 window manager has handed it there late.
*/
class Modal final : public juce::Component, private juce::Timer, private juce::FocusChangeListener
{
public:
    enum class results
    {
        ok = 1,
        cancel = 2,
        clickedOutside = 3,
        shown = 4
    };

    struct Parameters
    {
        const juce::Image* backdrop = nullptr; ///< a picture of the window; null keeps the last one
        juce::String title {}, text {};
        int flags = 0;                                     ///< of `ModalFlags`
        int width = 0, height = 0;                         ///< of the body; 0 keeps the last
        juce::String okText = "OK", cancelText = "Cancel"; ///< the names that a screen reader gives the buttons
        juce::Component* content = nullptr;                ///< not owned
        bool noFade = false;
    };

    Modal();
    ~Modal() override;

    /** Optional. Closing forgets it, so set it before each `show`. */
    std::function<void (results, Modal*)> onResult;

    void show (const Parameters&);
    void close();

    /** For content that must finish its work before the dialog may close. */
    void setOKEnabled (bool enabled) { okButton.setEnabled (enabled); }

    void mouseUp (const juce::MouseEvent&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void timerCallback() override;
    void globalFocusChanged (juce::Component* focused) override;

    void startFade();
    void finish (results);
    void press (results button); ///< ok or cancel, as a click on that button would
    void placeButtons();
    void buildShadow();

    ModalBody body;
    OKButton okButton;
    CancelButton cancelButton;
    int bodyWidth = 300, bodyHeight = 100;
    juce::Image shadow, halfSizeBackdrop, blurredBackdrop;
    int fadeStep;
};
} // namespace hwk
