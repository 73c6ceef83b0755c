#pragma once

namespace hwk::UIKit
{
/** How the ring of dots round a knob follows its value. */
enum class DotMode
{
    none = 0,
    unlit = 1,
    fillFromStart = 2,
    fillToEnd = 3,
    follow = 4,          ///< only the dots near the value glow
    bipolar = 5,         ///< lit between zero and the value: green above zero, red below
    bipolarPlain = 6,    ///< the same in the knob's own colour
    bipolarReversed = 7, ///< the same, red above zero and green below
    followBipolar = 8,
    followBipolarReversed = 9
};

enum class DotColour
{
    own,
    green,
    red
};

/** The light that one dot gives. */
struct DotLight
{
    DotColour colour = DotColour::own;
    float brightness = 0.0f;
};

/** The rule for which dots of a ring are lit. Angles are in degrees. */
struct DotRing
{
    DotMode mode;
    int numDots;
    double startAngle, endAngle, valueAngle;
    double minimum, maximum, value;

    /** Dot i of N answers to i / N of the range, so the first is lit at the minimum and the last before the maximum. */
    DotLight getLight (int index) const;
};
} // namespace hwk::UIKit
