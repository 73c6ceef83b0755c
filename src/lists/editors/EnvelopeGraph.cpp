/*
 * Turns envelope values into a filled outline inside a frame with axis marks. The constructor
 * fixes the drawing area from the editor's bounds, and draw then picks the length that fills the
 * width: the whole step for a fixed envelope, the sum of the timed stages for a free one. The
 * stages become shares of that length, and the shares become corner points from left to right.
 */
#include "lists/editors/EnvelopeGraph.h"

#include "uikit/look/Palette.h"

namespace zv
{
// Takes the middle half of the width and the top half of the height, less a margin. An editor of
// 800 by 400 at scale 1 gives an area of 380 by 180 at (210, 10).
EnvelopeGraph::EnvelopeGraph (juce::Rectangle<int> editorBounds, double uiScale, juce::Colour lines)
    : area (editorBounds.reduced (editorBounds.getWidth() / 4, 0)
                .withTrimmedBottom (editorBounds.getHeight() / 2)
                .reduced ((int) (10.0 * uiScale))
                .toFloat()),
      markLength ((float) (5.0 * uiScale)),
      lineColour (lines)
{
}

void EnvelopeGraph::draw (juce::Graphics& g, const EnvelopeValues& envelope) const
{
    const auto totalLength =
        envelope.fixedLength ? 1.0 : envelope.attack + envelope.hold + envelope.decay + envelope.release;

    drawEnvelopeFrame (g);

    // A free envelope with all its lengths at zero would divide by zero below, so it gets the
    // frame alone.
    if (totalLength > 0.0)
        drawEnvelope (g, envelope, totalLength);
}

void EnvelopeGraph::drawEnvelopeFrame (juce::Graphics& g) const
{
    const auto left = area.getX(), top = area.getY(), right = area.getRight(), bottom = area.getBottom();

    g.setColour (lineColour);
    g.drawLine (left, top, left, bottom + markLength);
    g.drawLine (left - markLength, bottom, right, bottom);
    g.drawLine (left - markLength, top, left, top);
    g.drawLine (right, bottom, right, bottom + markLength);
}

void EnvelopeGraph::drawEnvelope (juce::Graphics& g, const EnvelopeValues& envelope, double totalLength) const
{
    const auto shareOf = [=] (double length) { return std::clamp (length / totalLength, 0.0, 1.0); };
    const auto attack = shareOf (envelope.attack), hold = shareOf (envelope.hold), decay = shareOf (envelope.decay);
    // Sustain takes what the timed stages leave over. In a free envelope that is nothing, apart
    // from rounding; in a fixed one whose lengths exceed the step, max stops it going negative.
    const auto sustain = std::max (0.0, 1.0 - attack - hold - decay - shareOf (envelope.release));
    const auto sustainY = area.getBottom() - area.getHeight() * (float) std::clamp (envelope.sustain, 0.0, 1.0);

    auto x = area.getX();
    // Each call moves x on, so the corners must be made in stage order; a braced list is evaluated
    // from left to right. With a width of 400, attack 0.25, hold 0.125, decay 0.25 and release
    // 0.125, they lie 100, 150, 250 and 350 from the left edge.
    const auto cornerAfter = [&] (double share, float y)
    {
        x = std::min (x + (float) std::trunc (share * (double) area.getWidth()), area.getRight());
        return juce::Point { x, y };
    };

    const juce::Point<float> corners[] { cornerAfter (attack, area.getY()), cornerAfter (hold, area.getY()),
                                         cornerAfter (decay, sustainY), cornerAfter (sustain, sustainY) };

    juce::Path shape;
    shape.startNewSubPath (area.getBottomLeft());

    for (const auto corner : corners)
        shape.lineTo (corner);

    // Release needs no corner: it falls from the end of sustain to the right edge and takes up the
    // pixels lost to truncation.
    shape.lineTo (area.getBottomRight());
    shape.closeSubPath();

    g.setColour ((envelope.fixedLength ? hwk::accentColour : hwk::accentColour.withRotatedHue (0.3f)).withAlpha (0.5f));
    g.fillPath (shape);
    g.setColour (lineColour);

    constexpr float dashes[] { 2.0f, 5.0f };

    for (const auto corner : corners)
        g.drawDashedLine ({ corner, corner.withY (area.getBottom()) }, dashes, (int) std::size (dashes));
}
} // namespace zv
