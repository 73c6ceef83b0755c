/*
 * Paints a tick box with its caption, flips the tick on mouse release and then reports the click
 * through the callback.
 */
#include "lists/editors/PreviewStep.h"

#include "uikit/look/Fonts.h"

namespace zv
{
void PreviewStep::setActive (bool shouldBeActive)
{
    active = shouldBeActive;
    repaint();
}

void PreviewStep::mouseUp (const juce::MouseEvent&)
{
    // The tick flips before the callback runs, so a handler that asks isActive() gets the new
    // state.
    setActive (! active);
    juce::NullCheckedInvocation::invoke (onClick);
}

void PreviewStep::paint (juce::Graphics& g)
{
    auto area = getLocalBounds();
    // This cuts the square box off the left of the area, so the caption is centred in what
    // remains.
    const auto box = area.removeFromLeft (std::min (getWidth(), getHeight())).reduced (3).toFloat();

    g.setColour (layout->getSkinColour ("ColourWhite"));
    g.setFont (hwk::Fonts::regular().withHeight ((float) getHeight() * 0.8f));
    g.drawText ("Preview step", area, juce::Justification::centred);
    g.drawRect (box);

    if (active)
    {
        constexpr auto thickness = 1.5f;
        const auto corner = box.getRelativePoint (0.5f, 0.8f);

        g.drawLine ({ box.getRelativePoint (0.2f, 0.6f), corner }, thickness);
        g.drawLine ({ corner, box.getRelativePoint (0.8f, 0.2f) }, thickness);
    }
}
} // namespace zv
