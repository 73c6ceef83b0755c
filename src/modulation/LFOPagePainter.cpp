/*
 * Paints the background of an LFO page from positions held by the skin: separator lines, knob
 * scales, names and one small animated wave per shape. paint() shifts the origin, then sets a
 * colour ahead of each group, and the line, scale and name helpers draw in whatever colour is
 * current. Skin lengths stay unscaled until the moment of drawing, when pixels() or floatScale
 * converts them. The marks and the dashed arcs both derive from markLength, so they change size
 * together.
 */
#include "modulation/LFOPagePainter.h"

#include "uikit/look/Fonts.h"
#include "uikit/look/Palette.h"

namespace zv
{
namespace
{
using Shape = hwk::Legacy::LFO::Shape;

constexpr double iconSpacing = 30.0;

// The values at the ends of the knobs' scales are two thirds the size of the controls' names, which a skin may
// enlarge, yet no larger than the largest window needs. They shrink with the window only down to a size that can
// still be read, unless the names are smaller still.
constexpr float scaleLabelsToNames = 8.0f / 12.0f, largestScaleLabelPoints = 10.0f;
} // namespace

// Marks shrink more slowly than the window. With a skin size of 10 and a scale of 0.5, markLength
// is 10 + 4 = 14, which is 7 pixels once scaled instead of 5. At a scale of 1 the skin's size is
// used unchanged.
LFOPagePainter::LFOPagePainter (juce::Graphics& graphics, const hwk::LayoutHelperWrapper& skin, const WaveTables& waves,
                                double uiScale)
    : g (graphics),
      layout (skin),
      tables (waves),
      scale (uiScale),
      floatScale ((float) uiScale),
      markLength ((float) (skin.getValue ("LFOMarkersSize") + (1.0 - uiScale) * 8.0))
{
}

// Truncates towards zero: a length of 30 at a scale of 0.75 is 22.5 and becomes 22.
int LFOPagePainter::pixels (double length) const
{
    return (int) (length * scale);
}

// The spacing is added before scaling, so truncation doesn't build up from icon to icon. From a
// skin position of 10 at a scale of 0.75, icons 1, 2 and 3 start at 30, 52 and 75. The result
// doesn't include the origin shift made in paint().
juce::Rectangle<int> LFOPagePainter::getIconBounds (const hwk::LayoutHelperWrapper& skin, int shapeIndex,
                                                    double uiScale)
{
    const auto icons = skin.getPosition ("LFOIconsPos");
    const auto size = (int) (icons.c * uiScale);

    return { (int) ((icons.a + iconSpacing * shapeIndex) * uiScale), (int) (icons.b * uiScale), size, size };
}

void LFOPagePainter::paint (const Page& page)
{
    const auto offset = layout.getPosition ("lfo_offset_position");
    // This shift isn't multiplied by the UI scale, and it applies to everything drawn afterwards.
    g.setOrigin (offset.a / 2, offset.b / 2);

    g.setColour (layout.getSkinColour ("LFOLinesColour"));
    drawShapeSwitchLines();
    drawKnobScales (page);

    g.setColour (layout.getSkinColour ("LFOLabelsColour"));
    drawNames (page.shapeIndex);

    // Icons come last because drawing them changes the colour. A shapeIndex outside 0 to 4
    // highlights none of them.
    for (int shapeIndex = 0; shapeIndex < numShapes; ++shapeIndex)
        drawShapeIcon (shapeIndex, page.iconPhase, shapeIndex == page.shapeIndex);
}

void LFOPagePainter::drawShapeSwitchLines()
{
    const auto lines = layout.getPosition ("LFOShapeIconsLinePos");

    for (int shapeIndex = 0; shapeIndex < numShapes; ++shapeIndex)
    {
        // The lines use the same spacing as the icons, so they stay in step with them; b and c are
        // the two vertical ends.
        const auto x = (float) ((lines.a + iconSpacing * shapeIndex) * scale);
        g.drawLine (x, (float) (lines.b * scale), x, (float) (lines.c * scale), 2.0f * floatScale);
    }
}

void LFOPagePainter::drawKnobScales (const Page& page)
{
    const auto amountAndSpeed = layout.getPosition ("LFOSpeedAmountMarkersPos");
    const auto slewAndOffset = layout.getPosition ("LFOSlewOffsetMarkersPos");

    // One skin entry holds the centres of two knobs, in a, b and c, d. Knobs whose scale runs from
    // -100% to 100% get a centre mark for zero; those that start at 0 don't.
    drawKnobMarkers (amountAndSpeed.a, amountAndSpeed.b, true);
    drawKnobMarkers (amountAndSpeed.c, amountAndSpeed.d, false);
    drawKnobMarkers (slewAndOffset.a, slewAndOffset.b, false);
    drawKnobMarkers (slewAndOffset.c, slewAndOffset.d, true);

    const auto names = getNameFont();
    const auto smallest = std::min (hwk::Fonts::smallestPoints, names.getHeightInPoints());
    // A name height of 12 gives 8, while 18 gives 12, which is capped at 10. The floor is applied
    // last and so wins over the cap.
    const auto points = std::max (std::min (scaleLabelsToNames * names.getHeight(), largestScaleLabelPoints), smallest);
    g.setFont (hwk::Fonts::semiBold().withPointHeight (points));
    drawEndLabels ("LFOPercentLabelPos", "-100%", "100%");
    drawEndLabels ("LFOOffsetMarkerLabelPos", "-100%", "100%");
    drawEndLabels ("LFOSlewMarkerLabelPos", "0s", "1.13s");

    // The font set above stays current here, and drawSyncScale() measures it to place its labels.
    if (page.isSynced)
        drawSyncScale (juce::Point (amountAndSpeed.c, amountAndSpeed.d).toFloat());
    else
        drawEndLabels ("LFOHzLabelPos", "0Hz", juce::String (page.maxSpeedHz, 0) + "Hz");
}

void LFOPagePainter::drawKnobMarkers (int x, int y, bool hasCentreMark)
{
    constexpr auto pi = juce::MathConstants<float>::pi;
    const auto centre = juce::Point (x, y).toFloat();

    if (hasCentreMark)
        drawMark (centre, pi);

    // Angles count from straight down, so these two marks point to the lower left and lower right,
    // and pi points up.
    drawMark (centre, -pi / 4.0f);
    drawMark (centre, pi / 4.0f);
}

juce::Point<float> LFOPagePainter::markTip (juce::Point<float> centre, float radiansFromDown) const
{
    // Sine goes to x and cosine to y, which grows downwards. From (50, 50) with a length of 10, an
    // angle of pi / 4 ends near (57.1, 57.1).
    return centre + juce::Point (std::sin (radiansFromDown), std::cos (radiansFromDown)) * markLength;
}

void LFOPagePainter::drawMark (juce::Point<float> centre, float radiansFromDown)
{
    g.drawLine ({ centre * floatScale, markTip (centre, radiansFromDown) * floatScale }, 2.5f * floatScale);
}

void LFOPagePainter::drawEndLabels (const char* entry, const juce::String& low, const juce::String& high)
{
    // Each value starts at its place and takes the room it needs, so none is ever cut short.
    const auto labels = layout.getPosition (entry);

    // Both values share the height b. The box is 100 by 20 real pixels whatever the window's size,
    // because the font stops shrinking at its floor.
    for (const auto& [text, x] : { std::pair (low, labels.a), std::pair (high, labels.c) })
        g.drawText (text, pixels (x), pixels (labels.b), 100, 20, juce::Justification::topLeft, false);
}

void LFOPagePainter::drawSyncScale (juce::Point<float> centre)
{
    // The marks are measured from straight down but the arcs clockwise from the top. The triplet
    // mark at 2.46767 therefore lies at pi - 2.46767 = 0.674 from the top, just beyond the arc's
    // end at 0.640.
    constexpr auto twoBarsMark = -2.25123f, tripletMark = 2.46767f, arcStart = -0.764918f, arcEnd = 0.640495f;

    // Where the upper labels keep clear of the ends of the marks and of the arc between them: in a small window
    // their text is larger than the scale's.
    const auto upperEnd = [&] (float radiansFromDown, float radiansFromUp)
    {
        // The two points are opposite corners in either order, as the rectangle sorts them. It is
        // widened by a mark's full line width.
        const auto arc = centre + juce::Point (std::sin (radiansFromUp), -std::cos (radiansFromUp)) * arcRadius();
        return juce::Rectangle (markTip (centre, radiansFromDown) * floatScale, arc * floatScale)
            .expanded (2.5f * floatScale);
    };

    const auto drawLabel =
        [&] (const char* text, double dx, double dy, juce::Justification side, juce::Rectangle<float> keepClearOf = {})
    {
        auto box = juce::Rectangle (pixels (centre.x + dx), pixels (centre.y + dy), pixels (100), pixels (20));
        const auto textHeight = g.getCurrentFont().getHeight();
        // The text can be taller than its scaled box, so the overlap test uses the font's height
        // around the box's centre.
        const auto line = box.toFloat().withSizeKeepingCentre ((float) box.getWidth(), textHeight);

        if (! keepClearOf.isEmpty() && line.getY() < keepClearOf.getBottom() && keepClearOf.getY() < line.getBottom())
        {
            // Labels move only outwards. If the area to avoid ends at 61.2, a left-justified box
            // at 58 moves to 62; a right-justified box is moved by its right edge instead, where
            // its text ends.
            if (side == juce::Justification::centredLeft)
                box.setX (std::max (box.getX(), (int) std::ceil (keepClearOf.getRight())));
            else
                box.setX (std::min (box.getRight(), (int) std::floor (keepClearOf.getX())) - box.getWidth());
        }

        g.drawText (text, box, side, true);
    };

    const auto lower = layout.getRatio ("LFOSync16thDottedLabelPos");
    const auto upper = layout.getRatio ("LFOSync2BarTripletLabelPos");

    // Offsets are measured from the knob's centre, with a minus sign for left or up. The lower
    // labels pass no area to avoid and so stay where the skin puts them.
    drawLabel ("1/16th", -lower.a, lower.b, juce::Justification::centredRight);
    drawLabel ("Dotted", lower.c, lower.d, juce::Justification::centredLeft);
    drawLabel ("2 Bars", -upper.a, -upper.b, juce::Justification::centredRight, upperEnd (twoBarsMark, arcStart));
    drawLabel ("Triplet", upper.c, -upper.d, juce::Justification::centredLeft, upperEnd (tripletMark, arcEnd));

    drawMark (centre, twoBarsMark);
    drawMark (centre, tripletMark);

    // Restores the full opacity on return, since setOpacity() changes the current colour.
    const juce::Graphics::ScopedSaveState saved (g);
    g.setOpacity (0.666f);
    drawDashedArc (centre, arcStart, arcEnd);
    // Ends just before the lower right mark, which is at pi - pi / 4 = 2.356 from the top.
    drawDashedArc (centre, 0.792729f, 2.32223f);
}

void LFOPagePainter::drawDashedArc (juce::Point<float> centre, float fromRadians, float toRadians)
{
    constexpr auto leadInRadians = -3.8220263f;
    const auto middle = centre * floatScale;
    const auto radius = arcRadius() * floatScale;
    const float dashes[] { 3.0f * floatScale, 3.0f * floatScale };

    juce::Path arc, outline;
    // This angle is measured clockwise from the right, unlike the arc's own. The arc continues the
    // same sub-path, so the dashes begin with a straight run from this point to fromRadians.
    arc.startNewSubPath (middle + juce::Point (std::cos (leadInRadians), std::sin (leadInRadians)) * radius);
    arc.addCentredArc (middle.x, middle.y, radius, radius, 0.0f, fromRadians, toRadians);

    // The dashed stroke comes back as an outline, which has to be filled rather than stroked.
    juce::PathStrokeType (1.5f * floatScale).createDashedStroke (outline, arc, dashes, (int) std::size (dashes));
    g.fillPath (outline);
}

void LFOPagePainter::drawNames (int shapeIndex)
{
    const auto amountAndSpeed = layout.getPosition ("LFOAmountSpeedLabelPos");
    const auto syncAndReset = layout.getPosition ("LFOSyncPhaseLabelPos");
    const auto slewAndOffset = layout.getPosition ("LFOSlewOffsetLabelPos");
    const auto unipolar = layout.getPosition ("LFOUniPolarLabelPos");
    const auto shape = layout.getPosition ("LFOShapeNamePos");

    g.setFont (getNameFont());
    // drawText() scales the position but takes the box size in pixels, so these boxes keep their
    // size in every window; the shape's name below scales its own.
    drawText ("Amount", amountAndSpeed.a, amountAndSpeed.b, 70, 10);
    drawText ("Speed", amountAndSpeed.c, amountAndSpeed.d, 70, 10);
    drawText ("Sync", syncAndReset.a, syncAndReset.b, 70, 10);
    drawText ("Phase Reset", syncAndReset.c, syncAndReset.d, 100, 10);
    drawText ("Slew Rate", slewAndOffset.a, slewAndOffset.b, 100, 10);
    drawText ("Offset", slewAndOffset.c, slewAndOffset.d, 100, 10);
    drawText ("Unipolar", unipolar.a, unipolar.b, 100, 10);

    // Must follow the order of the Shape values counted from sine, as drawShapeIcon() does with
    // the same index.
    constexpr const char* shapeNames[numShapes] { "Sine", "Triangle", "Square", "Saw", "S&H" };

    if (juce::isPositiveAndBelow (shapeIndex, numShapes))
        drawText (shapeNames[shapeIndex], shape.a, shape.b, pixels (70), pixels (10));
}

juce::Font LFOPagePainter::getNameFont() const
{
    // The limits keep the height above zero even at a tiny scale.
    const auto fontHeight = juce::jlimit (0.1, 10000.0, layout.getValue ("LFOLabelSize") * scale);
    return hwk::Fonts::regular().withHeight ((float) fontHeight);
}

void LFOPagePainter::drawText (const juce::String& text, int x, int y, int widthPixels, int heightPixels)
{
    g.drawText (text, pixels (x), pixels (y), widthPixels, heightPixels, juce::Justification::topLeft, true);
}

void LFOPagePainter::drawShapeIcon (int shapeIndex, int phase, bool isSelected)
{
    const auto icon = getIconBounds (layout, shapeIndex, scale);

    if (icon.isEmpty())
        return;

    if (isSelected)
    {
        g.setColour (hwk::accentColour);
        // The fill reaches 0.5 past the icon's edge and the outline 0.75, so the fill doesn't show
        // outside it.
        g.fillRoundedRectangle (icon.toFloat().expanded (0.5f * floatScale), 2.0f * floatScale);
    }

    g.setColour (layout.getSkinColour ("LFOLinesColour"));
    g.drawRoundedRectangle (icon.toFloat(), 2.0f * floatScale, 1.5f * floatScale);

    g.setColour (layout.getSkinColour (isSelected ? "ColourBlack" : "ColourWhite"));
    drawWave (icon, Shape ((int) Shape::sine + shapeIndex), phase);
}

/** One period across the icon, fading in and out at the sides. The random shape steps through ten fixed patterns. */
void LFOPagePainter::drawWave (juce::Rectangle<int> icon, Shape shape, int phase)
{
    constexpr int margin = 3, phasePerPattern = 3277;
    // An icon 26 pixels wide gives end = 24, 21 columns, 7 columns of fade at each side and an
    // amplitude of 10, so values from 1 to -1 run from y = 3 to y = 23.
    const auto end = icon.getWidth() - 2, numColumns = end - margin;
    const auto fadeColumns = numColumns / 3, amplitude = (icon.getWidth() - 2 * margin) / 2;

    // Fewer than three columns would make the fade steps divide by zero.
    if (fadeColumns < 1)
        return;

    const auto pointAt = [&] (int column, float value)
    {
        return icon.getPosition().toFloat().translated ((float) column,
                                                        (float) margin + (float) amplitude * (1.0f - value));
    };

    // The seed changes once per 3277 phase steps, so repaints in between replay the same pattern
    // instead of flickering.
    juce::Random random (phase / phasePerPattern * 2347);
    auto value = (float) tables.lookup (phase, shape);
    auto opacity = 0.0f;

    for (auto column = margin; column < end; ++column)
    {
        if (column < margin + fadeColumns)
            opacity += 1.0f / (float) fadeColumns;
        else if (column > end - fadeColumns)
            opacity -= 1.0f / (float) fadeColumns;
        else
            opacity = 1.0f;

        const auto previous = value;

        // Adding 1 makes the last column land exactly one period after phase. The random shape
        // instead holds its value and draws a new one at every third column.
        if (shape != Shape::random)
            value =
                (float) tables.lookup (phase + (int) ((column - margin + 1.0) * WaveTables::size / numColumns), shape);
        else if (column % 3 == 0)
            value = 2.0f * random.nextFloat() - 1.0f;

        // Adding up fractions can stray slightly outside 0 to 1.
        g.setOpacity (juce::jlimit (0.0f, 1.0f, opacity));
        g.drawLine ({ pointAt (column - 1, previous), pointAt (column, value) }, 2.0f * floatScale);
    }
}
} // namespace zv
