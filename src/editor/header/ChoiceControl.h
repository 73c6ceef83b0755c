#pragma once

#include "editor/header/AttachedControlBase.h"
#include "model/Controller.h"

#include <span>

namespace zv
{
/** A choice parameter shown as a label and a text, and chosen from a menu. Message thread. */
class ChoiceControl : public juce::Component, private AttachedControlBase
{
public:
    /** The chosen entry as the control shows it. */
    juce::String getValueText() const { return entries[(size_t) choice].shownText; }

    int getChoice() const { return choice; }

    void mouseUp (const juce::MouseEvent&) override;

protected:
    struct Entry
    {
        const char* shownText;
        const char* menuText;
    };

    /** The entries, in the parameter's order, must outlive the control. */
    ChoiceControl (juce::AudioProcessorValueTreeState&, const juce::String& parameterID, Controller&,
                   std::span<const Entry>);

    virtual void choiceChanged() {}

    float getScale() const { return (float) controller.getUIScale(); }

    // Font heights are em sizes in layout units: as line heights they could not be read in the smallest window.
    void drawLabel (juce::Graphics&, const juce::String& label, float fontHeight, juce::Justification) const;
    void drawValue (juce::Graphics&, juce::Rectangle<int> area, float fontHeight, juce::Justification) const;

    /** The part of the control that a label at its left edge leaves free. */
    juce::Rectangle<int> getAreaAfter (const juce::String& label, float fontHeight) const;

    /** The label, then the value, on one line. */
    void drawLabelAndValue (juce::Graphics&, const juce::String& label, float fontHeight) const;

private:
    void setValue (float value) final;

    juce::Font getLabelFont (float fontHeight) const;

    Controller& controller;
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();
    const std::span<const Entry> entries;
    int choice = 0;
};
} // namespace zv
