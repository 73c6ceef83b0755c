#pragma once

#include "engine/dsp/LFO.h"
#include "skin/LayoutHelperWrapper.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zv
{
/** Draws what lies behind the controls of an LFO page: knob scales, names and the animated shape icons.
    It is made for one paint. Positions and lengths are the skin's, before the UI scale, unless named as pixels.
*/
class LFOPagePainter
{
public:
    using WaveTables = hwk::Legacy::LFO::LookUpTables;

    static constexpr int numShapes = 5;

    struct Page
    {
        bool isSynced;
        double maxSpeedHz;
        int shapeIndex; // of the shape parameter
        int iconPhase;  // an index into the wave tables
    };

    LFOPagePainter (juce::Graphics& graphics, const hwk::LayoutHelperWrapper& skin, const WaveTables& waves,
                    double uiScale);

    void paint (const Page& page);

    /** Where a shape's icon lies, in pixels. */
    static juce::Rectangle<int> getIconBounds (const hwk::LayoutHelperWrapper& skin, int shapeIndex, double uiScale);

private:
    void drawShapeSwitchLines();
    void drawKnobScales (const Page& page);
    void drawKnobMarkers (int x, int y, bool hasCentreMark);
    void drawMark (juce::Point<float> centre, float radiansFromDown);
    /** Where a mark ends, and the radius of the dashed arcs, unscaled. */
    juce::Point<float> markTip (juce::Point<float> centre, float radiansFromDown) const;
    float arcRadius() const { return markLength * 0.955f; }
    void drawEndLabels (const char* entry, const juce::String& low, const juce::String& high);
    void drawSyncScale (juce::Point<float> centre);
    void drawDashedArc (juce::Point<float> centre, float fromRadians, float toRadians);
    void drawNames (int shapeIndex);
    juce::Font getNameFont() const;
    void drawText (const juce::String& text, int x, int y, int widthPixels, int heightPixels);
    void drawShapeIcon (int shapeIndex, int phase, bool isSelected);
    void drawWave (juce::Rectangle<int> icon, hwk::Legacy::LFO::Shape shape, int phase);
    int pixels (double length) const;

    juce::Graphics& g;
    const hwk::LayoutHelperWrapper& layout;
    const WaveTables& tables;
    const double scale;
    const float floatScale, markLength;
};
} // namespace zv
