/*
 * Builds all the settings pop-ups at once, hidden, and from then on only switches their
 * visibility. Requests reach it through the controller, which servePanelRequest() has to poll;
 * nothing here is notified. Every opening and closing ends in show(), which keeps the holder
 * visible exactly as long as one pop-up is.
 */
#include "editor/popups/PopupHolder.h"

#include "editor/UiScale.h"

namespace zv
{
PopupHolder::PopupHolder (juce::AudioProcessorValueTreeState& apvts, Controller& documentController)
    : controller (documentController),
      delayPopup (apvts, controller),
      reverbPopup (apvts, controller),
      platePopup (apvts, controller)
{
    popupShadow.setShadowProperties ({ juce::Colour (0xaa000000), 6, { 0, 3 } });

    for (auto* popup : popups)
    {
        popup->setComponentEffect (&popupShadow);
        popup->setBufferedToImage (true); // or the animations behind it would have its shadow blurred at every frame
        addChildComponent (popup);
    }
}

void PopupHolder::servePanelRequest()
{
    // At most one request is served per call, and a delay request goes before the others. Those
    // further down the chain are not even asked for, so they wait for a later call.
    if (controller.takeDelayPopupRequest())
        show (&delayPopup);
    else if (controller.takeReverbPopupRequest())
        show (&reverbPopup);
    else if (controller.takePlatePopupRequest())
        show (&platePopup);
    else if (controller.takeClosePopupsRequest())
        show (nullptr);
}

void PopupHolder::show (const SettingsPopup* popupToShow)
{
    for (auto* popup : popups)
        popup->setVisible (popup == popupToShow);

    // Hidden with the last pop-up, or the dark cover would stay and go on catching clicks meant
    // for the editor.
    setVisible (popupToShow != nullptr);
}

void PopupHolder::setLightKnobs (bool light)
{
    for (auto* popup : popups)
        popup->setLightKnobs (light);
}

void PopupHolder::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black.withAlpha (0.4f));
}

void PopupHolder::resized()
{
    const UiScale scale (controller.getUIScale());

    for (auto* popup : popups)
    {
        const auto size = popup->getDesignSize();
        popup->setBounds (scale.box (0, 0, size.x, size.y).withCentre (getLocalBounds().getCentre()));
    }
}
} // namespace zv
