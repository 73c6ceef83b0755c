/*
 * Lays out and labels a row of square knobs from the panel's height alone; the panel's width plays
 * no part.
 */
#include "lists/inserts/ParamsBase.h"

namespace zv
{
void ParamsBase::setLightKnobs (bool light)
{
    for (auto* knob : knobs)
        knob->setLight (light);
}

void ParamsBase::paint (juce::Graphics& g)
{
    for (const auto* knob : knobs)
        drawLabel (g, knob->getName(), knob->getBounds().getHorizontalRange());
}

void ParamsBase::resized()
{
    layOutKnobs (getLeftMargin());
}

RowKnob& ParamsBase::createKnob (const KnobSetup& setup)
{
    // The array holds pointers, so the returned reference stays valid when later knobs are added.
    auto& knob = *knobs.add (std::make_unique<RowKnob> (setup));

    addAndMakeVisible (knob);
    knob.enableValueBubble (this);
    return knob;
}

float ParamsBase::layOutKnobs (float firstX)
{
    const auto size = getKnobSize();
    auto x = firstX;

    // At a height of 120 the size is 80 and the gap 15, so knobs starting at 135 stand at x 135,
    // 230 and 325, with y at 20.
    for (auto* knob : knobs)
    {
        knob->setBounds ((int) x, (int) (((float) getHeight() - size) / 2.0f), (int) size, (int) size);
        x += size + getUnit();
    }

    return x;
}

LabelPainter ParamsBase::getLabelPainter (juce::Graphics& g, float fontHeight) const
{
    return { g, 1.0, layout->getSkinColour ("ColourWhite"), (double) std::max (smallestFontHeight, fontHeight) };
}

void ParamsBase::drawLabel (juce::Graphics& g, const juce::String& text, juce::Range<int> columns) const
{
    const auto height = (float) getHeight() / 10.0f;
    // At a height of 120 the label is 12 high and starts at 8, so it ends where the knobs begin.
    const auto top = ((float) getHeight() - getKnobSize()) / 2.0f - height;

    getLabelPainter (g, 0.75f * height)
        .drawIn (text, { columns.getStart(), (int) top, columns.getLength(), (int) height },
                 juce::Justification::centredTop);
}
} // namespace zv
