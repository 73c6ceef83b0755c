#pragma once

#include "model/StepValues.h"

#include <juce_graphics/juce_graphics.h>

namespace zv
{
/** The picture of a row's envelope in the upper half of an envelope editor.

    A fixed-length envelope is drawn against the length of the step. A free one has no length to sustain for, so its
    four timed stages share the width.
*/
class EnvelopeGraph
{
public:
    EnvelopeGraph (juce::Rectangle<int> editorBounds, double uiScale, juce::Colour lines);

    void draw (juce::Graphics& g, const EnvelopeValues& envelope) const;

private:
    void drawEnvelopeFrame (juce::Graphics& g) const;
    void drawEnvelope (juce::Graphics& g, const EnvelopeValues& envelope, double totalLength) const;

    juce::Rectangle<float> area;
    float markLength;
    juce::Colour lineColour;
};
} // namespace zv
