#pragma once

#include "lists/editors/LabelPainter.h"
#include "lists/editors/RowKnob.h"
#include "skin/LayoutHelperWrapper.h"

namespace zv
{
/** The panel of one insert effect: a row of labelled knobs, laid out from the panel's height. */
class ParamsBase : public juce::Component
{
public:
    /** Makes the controls show that sample row's settings, without writing them back. */
    virtual void showRow (int row) = 0;

    void setLightKnobs (bool light);

    void paint (juce::Graphics& g) override;
    void resized() override;

protected:
    static constexpr float smallestFontHeight = 11.0f;

    RowKnob& createKnob (const KnobSetup& setup);

    /** Places the knobs from this x on, and gives the x at which one more would stand. */
    float layOutKnobs (float firstX);

    /** The gap between knobs, and the measure of everything else. */
    float getUnit() const { return (float) getHeight() / 8.0f; }
    float getLeftMargin() const { return 9.0f * getUnit(); }
    float getKnobSize() const { return (float) getHeight() / 1.5f; }

    /** The font height is in pixels, and is raised to the least that can be read. */
    LabelPainter getLabelPainter (juce::Graphics& g, float fontHeight) const;

    /** Draws a label in the row of labels above the knobs, centred over that stretch of the panel's width. */
    virtual void drawLabel (juce::Graphics& g, const juce::String& text, juce::Range<int> columns) const;

    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();

private:
    juce::OwnedArray<RowKnob> knobs;
};
} // namespace zv
