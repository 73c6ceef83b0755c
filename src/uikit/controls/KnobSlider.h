#pragma once

#include "uikit/controls/DotRing.h"
#include "uikit/controls/SkinnedSlider.h"
#include "uikit/images/Artwork.h"

#include <optional>
#include <vector>

namespace hwk::UIKit
{
/** The base of the rotary knobs: a body, a pointer that turns with the value, and a ring of dots round them.
    A knob is square, scales with its width, and takes the mouse only on its round face.
*/
class KnobSlider : public SkinnedSlider, private juce::ComponentListener
{
public:
    ~KnobSlider() override;

    /** The pointer's travel, in degrees clockwise from twelve o'clock; 216 to 504 at first. */
    void setTravel (double startDegrees, double endDegrees);

    /** The dots, spread evenly over the travel; none are drawn at first. */
    void setRing (int dotCount, DotMode mode);

    /** Turns the hue of the pointer and the lit dots. A second call turns it further. */
    void setHue (double degrees);

    /** Chooses the light or the dark body, for the knobs that have both. */
    void setLight (bool light);

    /** Shows the value in a bubble while dragging and hovering, inside the parent or, for null, on the desktop.
        It points at the spot, given from the knob's top-left corner, or else at the edge of the knob's face.
    */
    void enableValueBubble (juce::Component* parent, std::optional<juce::Point<int>> spot = {});

    /** The value as the pointer's angle, in radians. */
    float valueToAngle() const;

    void paint (juce::Graphics&) override;
    bool hitTest (int x, int y) override;
    void enablementChanged() override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;

protected:
    /** A kind of knob. Lengths are in pixels of its body picture. */
    struct Design
    {
        const char* darkBody;
        const char* lightBody;
        const char* pointer;
        const char* cap = nullptr; ///< turns with the pointer but is never dimmed
        float size, hitRadius, ringRadius;
        float dotScale = 1.0f;
        bool keepsCursorWhenDisabled = false;
    };

    KnobSlider (const Design&, bool light);

private:
    float getScale() const;
    juce::Point<int> getFaceCentre() const;
    int getHitRadius() const;

    void rebuildDots();
    void drawDots (juce::Graphics&) const;
    const Artwork& getLitDot (DotColour) const;

    void followValueBubble();
    void aimValueBubble();
    void componentMovedOrResized (juce::Component&, bool moved, bool resized) override;

    const Design design;
    Artwork body, pointer;
    std::optional<Artwork> cap;
    Artwork unlitDot, litDot, litDotHuePlus80, litDotHueMinus25;

    double startAngle = 216.0, endAngle = 504.0;
    int numDots = 2;
    DotMode dotMode = DotMode::none;
    std::vector<juce::Point<float>> dots;

    std::optional<juce::Point<int>> bubbleSpot;
    bool aimingBubble = false;
};
} // namespace hwk::UIKit
