/*
 * Flips the processor's plate-edit flag on each click and paints the word for its current state.
 * The button keeps no copy of the flag, so any repaint shows the processor's value.
 */
#include "editor/header/ReverbPlateSelector.h"

#include "uikit/look/Fonts.h"

namespace zv
{
ReverbPlateSelector::ReverbPlateSelector (ZentrovaAudioProcessor& owner) : processor (owner)
{
    onClick = [this] { processor.setEditPlate (! processor.getEditPlate()); };
}

void ReverbPlateSelector::paint (juce::Graphics& g)
{
    constexpr auto cornerSize = 3.0f;
    // The outline is centred on the edge of this shape, so without the inset its outer half would
    // be clipped.
    const auto face = getLocalBounds().reduced (1).toFloat();

    g.setColour (layout->getSkinColour ("ReverbPlateSelectorBackgroundColour"));
    g.fillRoundedRectangle (face, cornerSize);
    g.setColour (layout->getSkinColour ("ReverbPlateSelectorBorderColour"));
    g.drawRoundedRectangle (face, cornerSize, 1.0f);

    g.setColour (layout->getSkinColour ("ReverbPlateSelectorTextColour"));
    g.setFont (hwk::Fonts::readable (hwk::Fonts::semiBold().withHeight (0.7f * face.getHeight())));
    g.drawText (processor.getEditPlate() ? "Plate" : "Default", face, juce::Justification::centred);
}
} // namespace zv
