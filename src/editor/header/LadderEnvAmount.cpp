/*
 * Collects mouse edits in amount and passes them on later: changeBy stores the clamped value and
 * raises writePending, and writeIfPending lowers the flag and writes once. The timer, the end of a
 * drag and the destructor all flush edits this way. setValue changes amount without raising the
 * flag, so a value received through it is not written back.
 */
#include "editor/header/LadderEnvAmount.h"

#include "model/Units.h"
#include "uikit/UIKit.h"
#include "uikit/look/Fonts.h"

namespace zv
{
LadderEnvAmount::LadderEnvAmount (juce::AudioProcessorValueTreeState& apvts, const juce::String& parameterID,
                                  Controller& documentController)
    : AttachedControlBase (apvts, parameterID), controller (documentController)
{
    setComponentID (parameterID);
    setRepaintsOnMouseActivity (true);
    showLatestValue();
}

// An edit made since the last timer tick would otherwise be lost.
LadderEnvAmount::~LadderEnvAmount()
{
    writeIfPending();
}

juce::String LadderEnvAmount::getValueText() const
{
    const auto percent = (double) amount * 100.0;
    return plusSign (percent) + fixedText (percent, 1) + "%";
}

void LadderEnvAmount::setValue (float value)
{
    amount = value;
    repaint();
}

// The write goes first, so that showLatestValue cannot put an older value over an edit that is
// still waiting.
void LadderEnvAmount::timerCallback()
{
    writeIfPending();
    showLatestValue();
}

void LadderEnvAmount::writeIfPending()
{
    if (std::exchange (writePending, false))
        writeValue (amount);
}

void LadderEnvAmount::changeBy (float change)
{
    amount = std::clamp (amount + change, -1.0f, 1.0f);
    writePending = true;
    repaint();
}

void LadderEnvAmount::mouseDown (const juce::MouseEvent& event)
{
    controller.getUndo().paused = true;
    dragging = isEnabled() && event.mods.isLeftButtonDown();
    lastDragY = event.y;
}

void LadderEnvAmount::mouseDrag (const juce::MouseEvent& event)
{
    if (! dragging)
        return;

    // Moving up raises the amount: from y 200 to 190 adds 0.1, or 0.01 with Ctrl. Each event
    // counts only the distance since the last one, so pressing Ctrl in mid-drag causes no jump,
    // and turning back at a limit takes effect at once.
    const auto pixelsPerUnit = event.mods.isCtrlDown() ? 1000.0f : 100.0f;
    changeBy ((float) (std::exchange (lastDragY, event.y) - event.y) / pixelsPerUnit);
}

void LadderEnvAmount::mouseUp (const juce::MouseEvent&)
{
    // The drag's last value belongs to the same undo step.
    writeIfPending();
    dragging = false;
    controller.getUndo().paused = false;
}

void LadderEnvAmount::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    // A deltaY of 0.1 adds ten percentage points, or half a point with Ctrl.
    changeBy (event.mods.isCtrlDown() ? wheel.deltaY / 20.0f : wheel.deltaY);
}

juce::Colour LadderEnvAmount::getTextColour() const
{
    if (! isEnabled())
        return layout->getSkinColour ("ColourWhiteHover").darker();

    if (dragging)
        return hwk::accentColour;

    return layout->getSkinColour (isMouseOver() ? "ColourWhiteHover" : "ColourWhite");
}

void LadderEnvAmount::paint (juce::Graphics& g)
{
    g.setColour (getTextColour());
    g.setFont (hwk::Fonts::readable (hwk::Fonts::regular().withHeight ((float) getHeight())));
    g.drawText (getValueText(), getLocalBounds(), juce::Justification::centred);
}
} // namespace zv
