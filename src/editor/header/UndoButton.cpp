/*
 * Asks the controller whether there is something to undo, both when clicked and when painted, and
 * keeps no copy of the answer. The undo history's change messages trigger the repaints that keep
 * the face up to date.
 */
#include "editor/header/UndoButton.h"

#include "uikit/look/Palette.h"

namespace zv
{
UndoButton::UndoButton (Controller& documentController) : controller (documentController)
{
    controller.getUndo().addChangeListener (this);

    onClick = [this]
    {
        if (controller.canUndo())
            controller.undo();
    };
}

UndoButton::~UndoButton()
{
    // The history belongs to the controller, which this button only refers to, so it must not keep
    // a pointer to it.
    controller.getUndo().removeChangeListener (this);
}

juce::Colour UndoButton::getFaceColour() const
{
    if (! controller.canUndo())
        return hwk::mutedGrey;

    return isMouseOver() ? hwk::accentColour.brighter() : hwk::accentColour;
}

void UndoButton::paint (juce::Graphics& g)
{
    g.setColour (getFaceColour());
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 3.0f);

    g.setColour (controller.canUndo() ? juce::Colours::black : layout->getSkinColour ("ColourUILines"));
    g.setFont (28.0f * (float) controller.getUIScale());
    g.drawText ("Undo", getLocalBounds(), juce::Justification::centred);
}
} // namespace zv
