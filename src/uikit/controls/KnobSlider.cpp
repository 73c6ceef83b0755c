/*
 * Draws a rotary knob in layers and keeps its value bubble aimed at the face. Hit circle, ring and
 * bubble target are computed from the current width on each use, so a resize needs no extra work.
 * The dots are cached as unit directions, which rebuildDots() must renew whenever the travel or
 * the dot count changes, while DotRing decides at each paint which of them glow. The mouse
 * handlers call SkinnedSlider first, since that may create the bubble they then aim.
 */
#include "uikit/controls/KnobSlider.h"

namespace hwk::UIKit
{
namespace
{
constexpr float disabledOpacity = 0.25f;
constexpr int bubbleHoverMilliseconds = 2000;
} // namespace

// Members are initialised in the order the class declares them: `design` has to stay ahead of the
// pictures that take their names from it, and `litDot` ahead of the two pictures turned from it.
KnobSlider::KnobSlider (const Design& knobDesign, bool light)
    : SkinnedSlider (Orientation::vertical),
      design (knobDesign),
      body (light ? design.lightBody : design.darkBody),
      pointer (design.pointer),
      unlitDot ("little_light__off_png"),
      litDot ("little_light__on_png"),
      litDotHuePlus80 (litDot.withHueTurned (80.0f)),
      litDotHueMinus25 (litDot.withHueTurned (-25.0f))
{
    if (design.cap != nullptr)
        cap.emplace (design.cap);

    rebuildDots();
}

KnobSlider::~KnobSlider()
{
    // The bubble belongs to the slider base and so outlives this part of the object; it must not
    // call back into a knob that is already half destroyed.
    if (auto* bubble = getCurrentPopupDisplay())
        bubble->removeComponentListener (this);
}

void KnobSlider::setTravel (double startDegrees, double endDegrees)
{
    startAngle = startDegrees;
    endAngle = endDegrees;
    rebuildDots();
}

void KnobSlider::setRing (int dotCount, DotMode mode)
{
    numDots = dotCount;
    dotMode = mode;
    rebuildDots();
}

void KnobSlider::setHue (double degrees)
{
    pointer = pointer.withHueTurned ((float) degrees);
    litDot = litDot.withHueTurned ((float) degrees);
    repaint();
}

void KnobSlider::setLight (bool light)
{
    body = Artwork (light ? design.lightBody : design.darkBody);
    repaint();
}

float KnobSlider::valueToAngle() const
{
    // With the travel of 216 to 504, a proportion of 0.5 gives 360 degrees, which is straight up.
    return (float) juce::degreesToRadians (startAngle + getProportion() * (endAngle - startAngle));
}

void KnobSlider::paint (juce::Graphics& g)
{
    const auto angle = valueToAngle();
    const auto square = juce::Rectangle (getWidth(), getWidth()).toFloat();
    const auto pointerSize = (float) pointer.getWidth() * getScale();

    g.setOpacity (1.0f);
    body.draw (g, getLocalBounds().toFloat());

    if (cap)
        cap->drawRotated (g, square, angle);

    g.setOpacity (isEnabled() ? 1.0f : disabledOpacity);
    pointer.drawRotated (g, square.withSizeKeepingCentre (pointerSize, pointerSize), angle);

    if (dotMode != DotMode::none)
        drawDots (g);
}

bool KnobSlider::hitTest (int x, int y)
{
    return getFaceCentre().toDouble().getDistanceSquaredFrom ({ (double) x, (double) y })
           < juce::square ((double) getHitRadius());
}

void KnobSlider::enablementChanged()
{
    setMouseCursor (isEnabled() || design.keepsCursorWhenDisabled ? getDragCursor (Orientation::vertical)
                                                                  : juce::MouseCursor::NormalCursor);
    repaint();
}

float KnobSlider::getScale() const
{
    return (float) getWidth() / design.size;
}

juce::Point<int> KnobSlider::getFaceCentre() const
{
    return { getWidth() / 2, getWidth() / 2 };
}

int KnobSlider::getHitRadius() const
{
    // A design of size 800 and hit radius 165, shown 200 wide, has a scale of 0.25 and a radius of
    // 41, cut down from 41.25.
    return (int) (design.hitRadius * getScale());
}

void KnobSlider::rebuildDots()
{
    // Dots sit on both ends of the travel, so 9 dots over 288 degrees are 36 apart. The lower
    // limit of 1 avoids a division by zero for a single dot, which lands at the start.
    const auto step = (endAngle - startAngle) / std::max (numDots - 1, 1);
    dots.clear();

    for (int i = 0; i < numDots; ++i)
        dots.push_back (juce::Point<float>().getPointOnCircumference (
            1.0f, (float) juce::degreesToRadians (startAngle + i * step)));

    repaint();
}

void KnobSlider::drawDots (juce::Graphics& g) const
{
    // A disabled knob keeps its ring, with every dot dark.
    const DotRing ring { .mode = isEnabled() ? dotMode : DotMode::unlit,
                         .numDots = numDots,
                         .startAngle = startAngle,
                         .endAngle = endAngle,
                         .valueAngle = juce::radiansToDegrees ((double) valueToAngle()),
                         .minimum = getMinimum(),
                         .maximum = getMaximum(),
                         .value = getValue() };

    const auto centre = juce::Rectangle (getWidth(), getWidth()).toFloat().getCentre();
    const auto dotSize = (float) unlitDot.getWidth() * design.dotScale * getScale();
    const auto getArea = [&] (int index)
    {
        return juce::Rectangle (dotSize, dotSize)
            .withCentre (centre + dots[(size_t) index] * design.ringRadius * getScale());
    };

    // The lit dots come last, so that their glow lies over their neighbours on both sides.
    g.setOpacity (1.0f);

    // A dot of brightness 0.75 is drawn in both loops: the unlit picture in full, then the lit one
    // over it at 0.75.
    for (int i = 0; i < numDots; ++i)
        if (ring.getLight (i).brightness < 1.0f)
            unlitDot.draw (g, getArea (i));

    for (int i = 0; i < numDots; ++i)
    {
        if (const auto light = ring.getLight (i); light.brightness > 0.0f)
        {
            g.setOpacity (light.brightness);
            getLitDot (light.colour).draw (g, getArea (i));
        }
    }
}

const Artwork& KnobSlider::getLitDot (DotColour colour) const
{
    return colour == DotColour::green ? litDotHuePlus80 : colour == DotColour::red ? litDotHueMinus25 : litDot;
}

void KnobSlider::enableValueBubble (juce::Component* parent, std::optional<juce::Point<int>> spot)
{
    setPopupDisplayEnabled (true, true, parent, bubbleHoverMilliseconds);
    bubbleSpot = spot;
}

void KnobSlider::mouseEnter (const juce::MouseEvent& event)
{
    SkinnedSlider::mouseEnter (event);
    followValueBubble();
}

void KnobSlider::mouseMove (const juce::MouseEvent& event)
{
    SkinnedSlider::mouseMove (event);
    followValueBubble();
}

void KnobSlider::mouseDown (const juce::MouseEvent& event)
{
    SkinnedSlider::mouseDown (event);
    followValueBubble();
}

// The slider aims its bubble at its own bounds, far from the face, at every new value; each time it is aimed again.
void KnobSlider::followValueBubble()
{
    if (auto* bubble = getCurrentPopupDisplay())
    {
        // Adding a listener twice has no effect in JUCE, so this can run on every mouse move and
        // still catch a newly made bubble.
        bubble->addComponentListener (this);
        aimValueBubble();
    }
}

void KnobSlider::componentMovedOrResized (juce::Component&, bool, bool)
{
    aimValueBubble();
}

void KnobSlider::aimValueBubble()
{
    auto* bubble = dynamic_cast<juce::BubbleComponent*> (getCurrentPopupDisplay());

    if (bubble == nullptr || aimingBubble)
        return;

    // The larger radius keeps the bubble clear of both face and dots: with radii of 165 and 180 at
    // a scale of 0.25, the target is a square of 90 round the centre.
    const auto reach = (int) (std::max (design.hitRadius, design.ringRadius) * getScale());
    const auto target = bubbleSpot ? juce::Rectangle (1, 1).withPosition (*bubbleSpot)
                                   : juce::Rectangle (2 * reach, 2 * reach).withCentre (getFaceCentre());
    const auto* parent = bubble->getParentComponent();

    // Moving the bubble calls componentMovedOrResized(), which leads back here; the flag ends that
    // recursion and is restored on return.
    const juce::ScopedValueSetter aiming (aimingBubble, true);
    // A bubble inside a parent is placed in the parent's coordinates. One on the desktop is placed
    // in screen coordinates, with its own transform undone first because JUCE applies that on top
    // of the bounds.
    bubble->setPosition (parent != nullptr
                             ? parent->getLocalArea (this, target)
                             : localAreaToGlobal (target).transformedBy (bubble->getTransform().inverted()));
}
} // namespace hwk::UIKit
