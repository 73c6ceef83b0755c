/*
 * Runs the dialog from show to close: show sets up the body and the buttons, lays them out and may
 * start a fade. A button, a key or a click outside ends it through finish, which hands the result
 * to onResult and then closes. The timer drives the fade by advancing fadeStep, which sets the
 * opacity in paint and picks the blur radius of the backdrop. Layout follows bodyWidth and
 * bodyHeight, so show sets these before it calls resized.
 */
#include "uikit/dialogs/Modal.h"

#include "uikit/images/StackBlur.h"

#include <array>

namespace hwk
{
namespace
{
constexpr int numFadeSteps = 10, fadeStepMilliseconds = 40;
// There are nine radii for ten steps: the last tick keeps the blur of 40 and just brings the
// opacity to full.
constexpr std::array blurRadii { 1, 2, 4, 7, 11, 19, 25, 32, 40 };
constexpr int buttonMargin = 10, shadowMargin = 30;

/** Half the size is all that a blur needs. */
juce::Image halved (const juce::Image& image)
{
    // Halving a side of 1 would give 0, so such an image yields a null one.
    if (image.getWidth() < 2 || image.getHeight() < 2)
        return {};

    return image.rescaled (image.getWidth() / 2, image.getHeight() / 2);
}
} // namespace

// The fade starts out as finished, so a dialog shown without one is painted at full opacity.
Modal::Modal() : fadeStep (numFadeSteps)
{
    addAndMakeVisible (body);
    addChildComponent (okButton);
    addChildComponent (cancelButton);

    okButton.onClick = [this] { finish (results::ok); };
    cancelButton.onClick = [this] { finish (results::cancel); };

    // The keys are the dialog's, whichever button was clicked last.
    setWantsKeyboardFocus (true);
    okButton.setWantsKeyboardFocus (false);
    cancelButton.setWantsKeyboardFocus (false);
    juce::Desktop::getInstance().addFocusChangeListener (this);
}

Modal::~Modal()
{
    juce::Desktop::getInstance().removeFocusChangeListener (this);
}

void Modal::show (const Parameters& parameters)
{
    if (parameters.backdrop != nullptr && parameters.backdrop->isValid())
        halfSizeBackdrop = halved (*parameters.backdrop);

    if (const auto callback = onResult)
        callback (results::shown, this);

    body.setUp (parameters.title, parameters.text, parameters.flags);
    setOKEnabled (! body.hasAny (ModalFlags::okDisabled));
    body.setContent (parameters.content);

    okButton.setVisible (body.hasAny (ModalFlags::okButton));
    okButton.setTitle (parameters.okText);
    cancelButton.setVisible (body.hasAny (ModalFlags::cancelButton));
    cancelButton.setTitle (parameters.cancelText);

    bodyWidth = parameters.width != 0 ? parameters.width : bodyWidth;
    // The height grows to fit the body, but not past the dialog's own. In a dialog 600 high with
    // 200 asked for, a need of 350 gives 350 and a need of 900 gives 600.
    bodyHeight = std::max (parameters.height != 0 ? parameters.height : bodyHeight,
                           std::min (getHeight(), body.getHeightNeeded (bodyWidth)));

    if (! isVisible() && ! parameters.noFade)
        startFade();

    setVisible (true);
    // Called by hand, because the body's size and the visible buttons may have changed while the
    // dialog's own bounds did not.
    resized();
    repaint();

    if (isShowing())
        grabKeyboardFocus();
}

void Modal::close()
{
    body.setContent (nullptr);
    onResult = nullptr;
    setVisible (false);
}

void Modal::finish (results result)
{
    // The callback may delete the dialog, after which no member may be touched.
    const SafePointer<Modal> stillThere (this);

    // A copy, because the callback may close the dialog, which empties the member.
    if (const auto callback = onResult)
        callback (result, this);

    if (stillThere != nullptr)
        close();
}

void Modal::mouseUp (const juce::MouseEvent& event)
{
    if (body.hasAny (ModalFlags::closeOnClickOutside) && event.mods.isLeftButtonDown()
        && ! body.getBounds().contains (event.getPosition()))
        finish (results::clickedOutside);
}

void Modal::globalFocusChanged (juce::Component* focused)
{
    const auto* window = getParentComponent();
    // Focus is taken back from the parent and its other children, but a component in a separate
    // window may keep it.
    const auto isBehind = focused != nullptr && window != nullptr && ! isParentOf (focused) && focused != this
                          && (focused == window || window->isParentOf (focused));

    if (isShowing() && isBehind)
        grabKeyboardFocus();
}

bool Modal::keyPressed (const juce::KeyPress& key)
{
    // True when exactly one button is shown. Return then presses it even if it is Cancel, and
    // Escape presses a lone OK unless a click outside may close the dialog.
    const auto onlyButton = okButton.isVisible() != cancelButton.isVisible();
    const auto shownButton = okButton.isVisible() ? results::ok : results::cancel;

    if (key == juce::KeyPress::returnKey && (okButton.isVisible() || onlyButton))
        press (shownButton);
    else if (key == juce::KeyPress::escapeKey && cancelButton.isVisible())
        press (results::cancel);
    else if (key == juce::KeyPress::escapeKey && body.hasAny (ModalFlags::closeOnClickOutside))
        finish (results::clickedOutside);
    else if (key == juce::KeyPress::escapeKey && onlyButton)
        press (shownButton);

    // Unused keys are reported as handled too, so they do not travel on to the parent components.
    return true;
}

void Modal::press (results button)
{
    const juce::Button& shown = button == results::ok ? static_cast<juce::Button&> (okButton) : cancelButton;

    if (shown.isEnabled())
        finish (button);
}

void Modal::paint (juce::Graphics& g)
{
    const auto alpha = (float) fadeStep / (float) numFadeSteps;

    g.setOpacity (alpha);
    g.drawImage (blurredBackdrop, getLocalBounds().toFloat());
    g.fillAll (juce::Colours::black.withAlpha (0.3f * alpha));

    g.setOpacity (0.6f * alpha);
    g.drawImageAt (shadow, body.getX() - shadowMargin, body.getY() - shadowMargin + 5);
}

void Modal::resized()
{
    body.setBounds (getWidth() / 2 - bodyWidth / 2, getHeight() / 2 - bodyHeight / 2, bodyWidth, bodyHeight);
    body.resized();
    placeButtons();
    buildShadow();
}

void Modal::placeButtons()
{
    const auto y = body.getBottom() - buttonMargin - std::max (okButton.getHeight(), cancelButton.getHeight());
    okButton.setTopRightPosition (body.getRight() - buttonMargin, y);
    // Cancel moves into the right corner when OK is hidden, so the visibilities must be set before
    // this runs.
    cancelButton.setTopRightPosition ((okButton.isVisible() ? okButton.getX() : body.getRight()) - buttonMargin, y);
}

void Modal::buildShadow()
{
    // A body of 300 by 200 lies at (30, 30) in an image of 360 by 260. The shadow depends on the
    // size alone, so a body that has only moved reuses it.
    const auto area = body.getLocalBounds().translated (shadowMargin, shadowMargin);

    if (shadow.getBounds() == area.expanded (shadowMargin))
        return;

    shadow = juce::Image (juce::Image::ARGB, area.getRight() + shadowMargin, area.getBottom() + shadowMargin, true);

    {
        // The scope ends the drawing before stackBlur works on the pixels.
        juce::Graphics g (shadow);
        g.setColour (juce::Colours::black);
        g.fillRoundedRectangle (area.toFloat(), 3.0f);
    }

    stackBlur (shadow, 9);
}

void Modal::startFade()
{
    // Taken now, while the dialog itself is not yet in the picture.
    if (! halfSizeBackdrop.isValid())
    {
        auto& window = *getTopLevelComponent();
        halfSizeBackdrop = halved (window.createComponentSnapshot (window.getLocalBounds()));
    }

    fadeStep = 0;
    startTimer (fadeStepMilliseconds);
}

void Modal::timerCallback()
{
    if ((size_t) fadeStep < blurRadii.size())
    {
        // Each step blurs a fresh copy, so the radii do not add up.
        blurredBackdrop = halfSizeBackdrop.createCopy();
        stackBlur (blurredBackdrop, blurRadii[(size_t) fadeStep]);
    }

    if (++fadeStep == numFadeSteps)
        stopTimer();

    repaint();
}
} // namespace hwk
