#pragma once

#include "editor/header/AttachedControlBase.h"
#include "model/Controller.h"

namespace zv
{
/** The global filter's envelope amount, as a percentage to drag or scroll. Message thread.

    Edits reach the host at the pace of the timer, however fast the mouse reports.
*/
class LadderEnvAmount final : public juce::Component, private AttachedControlBase
{
public:
    LadderEnvAmount (juce::AudioProcessorValueTreeState&, const juce::String& parameterID, Controller&);
    ~LadderEnvAmount() override;

    /** "+25.0%", "0.0%", "-100.0%". */
    juce::String getValueText() const;

    void paint (juce::Graphics&) override;
    void enablementChanged() override { repaint(); }
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    void setValue (float value) override;
    void timerCallback() override;

    void changeBy (float change);
    void writeIfPending();
    juce::Colour getTextColour() const;

    Controller& controller;
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();
    float amount = 0.0f; // -1 to 1
    bool writePending = false;
    bool dragging = false;
    int lastDragY = 0;
};
} // namespace zv
