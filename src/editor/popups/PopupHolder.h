#pragma once

#include "editor/popups/DelaySettingsPopup.h"
#include "editor/popups/PlateSettingsPopup.h"
#include "editor/popups/ReverbSettingsPopup.h"

namespace zv
{
/** Covers the window while it shows one of the three settings pop-ups; a click beside that closes it. Message thread.
 */
class PopupHolder final : public juce::Component
{
public:
    PopupHolder (juce::AudioProcessorValueTreeState&, Controller&);

    /** Opens or closes a pop-up if that is what the controller's panel request asks for. */
    void servePanelRequest();

    void setLightKnobs (bool light);

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseUp (const juce::MouseEvent&) override { show (nullptr); }

private:
    /** Null closes whatever is open. */
    void show (const SettingsPopup* popupToShow);

    Controller& controller;
    juce::DropShadowEffect popupShadow;
    DelaySettingsPopup delayPopup;
    ReverbSettingsPopup reverbPopup;
    PlateSettingsPopup platePopup;
    const std::array<SettingsPopup*, 3> popups { &delayPopup, &reverbPopup, &platePopup };
};
} // namespace zv
