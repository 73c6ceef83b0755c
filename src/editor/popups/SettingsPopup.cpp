/*
 * Turns a table of settings into a panel of knobs and switches, each created with an attachment to
 * its host parameter. The constructor makes one attachment per setting, in table order, and
 * resized() and paint() later pair the two by index. Sizes and places are in layout units and are
 * scaled from the controller's UI scale on each use.
 */
#include "editor/popups/SettingsPopup.h"

#include "editor/UiScale.h"

namespace zv
{
namespace
{
/** Left clear round the panel for its shadow, in pixels. */
constexpr int shadowMargin = 10;

constexpr int knobSize = 100, toggleSize = 80;
} // namespace

// The design is copied, as derived classes pass a temporary. Its span still points at their static
// table, which exists before the derived object is constructed.
SettingsPopup::SettingsPopup (juce::AudioProcessorValueTreeState& apvts, Controller& documentController,
                              const Design& popupDesign)
    : controller (documentController), design (popupDesign)
{
    setTitle (design.title);
    // The panel does not hide itself. It asks through the controller, so that its holder can take
    // away the cover as well.
    closeButton.onClick = [this] (const juce::MouseEvent&) { controller.requestClosePopups(); };
    addAndMakeVisible (closeButton);

    for (const auto& setting : design.settings)
        addControl (apvts, setting);
}

void SettingsPopup::addControl (juce::AudioProcessorValueTreeState& apvts, const Setting& setting)
{
    // Must stay one entry per setting, in order; skipping one would shift the places and labels of
    // all that follow.
    const auto& attachment = attachments.emplace_back (std::make_unique<hwk::UIKit::ControlParameterAttachment> (
        apvts, setting.parameterID, setting.type, setting.type == toggle));

    attachment->getControl()->setComponentID (setting.parameterID);
    addAndMakeVisible (attachment->getControl());

    // Null for a switch, which takes none of the knob styling.
    if (auto* slider = attachment->getKnob())
    {
        slider->setLookAndFeel (&leftPopupsLaF);
        slider->setTravel (585.0, 855.0);
        slider->setRing (25, hwk::UIKit::DotMode::bipolarReversed);
    }
}

void SettingsPopup::setLightKnobs (bool light)
{
    for (const auto& attachment : attachments)
        if (auto* slider = attachment->getKnob())
            slider->setLight (light);
}

void SettingsPopup::resized()
{
    const UiScale scale (controller.getUIScale());
    const auto crossSize = scale (20);

    closeButton.setBounds (
        getLocalBounds().reduced (shadowMargin + scale (10)).removeFromTop (crossSize).removeFromRight (crossSize));

    for (size_t i = 0; i < attachments.size(); ++i)
    {
        const auto& setting = design.settings[i];
        const auto size = setting.type == knob ? knobSize : toggleSize;
        attachments[i]->getControl()->setBounds (scale.box (setting.place.x, setting.place.y, size, size));

        // Comes after setBounds(), since the bubble's offset uses the knob's new height.
        if (auto* slider = attachments[i]->getKnob())
            slider->enableValueBubble (nullptr, juce::Point (scale (10), slider->getHeight() / 2));
    }
}

void SettingsPopup::paint (juce::Graphics& g)
{
    const UiScale scale (controller.getUIScale());
    auto panel = getLocalBounds().reduced (shadowMargin);

    g.setColour (layout->getSkinColour ("ColourTableBG"));
    g.fillRect (panel);
    g.setColour (juce::Colour (0xffaaaaaa));
    g.drawRect (panel);

    g.setColour (layout->getSkinColour ("ColourWhite"));
    g.setFont (design.typeface().withHeight (20.0f * scale.factor));
    // Cuts the title strip off the panel rectangle, so the background and frame have to be drawn
    // before. The colour and font set for the title also serve the labels below.
    g.drawText (design.title, panel.removeFromTop (scale (50)), juce::Justification::centred);

    for (size_t i = 0; i < attachments.size(); ++i)
        drawLabel (g, design.settings[i], *attachments[i]->getControl());
}

void SettingsPopup::drawLabel (juce::Graphics& g, const Setting& setting, const juce::Component& control) const
{
    const UiScale scale (controller.getUIScale());

    if (const auto place = setting.labelPlace)
    {
        // The box is as wide as a knob even for a switch, so a switch needs its label 10 units
        // further left to be centred.
        g.drawText (setting.label, scale.box (place->x, place->y, knobSize, 50), juce::Justification::centredTop);
        return;
    }

    const auto height = scale (20);
    const auto y = control.getBottom() + (control.getHeight() - height) / 2 - 30;
    g.drawText (setting.label, control.getX(), y, control.getWidth(), height, juce::Justification::centred);
}
} // namespace zv
