/*
 * Works out the light of one dot from the ring's angles and value range. getLight() pairs a
 * colour, chosen by mode and by the sign of the value, with a brightness. The fill and bipolar
 * modes switch a dot fully on or off, while the follow modes fade it with its distance from the
 * pointer.
 */
#include "uikit/controls/DotRing.h"

#include <algorithm>
#include <cmath>

namespace hwk::UIKit
{
namespace
{
DotColour getColour (DotMode mode, bool isNegative)
{
    if (mode == DotMode::bipolar || mode == DotMode::followBipolar)
        return isNegative ? DotColour::red : DotColour::green;

    if (mode == DotMode::bipolarReversed || mode == DotMode::followBipolarReversed)
        return isNegative ? DotColour::green : DotColour::red;

    return DotColour::own;
}

bool liesBetweenZeroAndValue (const DotRing& ring, int index, double dotAngle, double pointerAngle)
{
    const auto valuePerDot = (ring.maximum - ring.minimum) / ring.numDots;
    const auto dotValue = ring.minimum + index * valuePerDot;

    // With a range of -1 to 1, 8 dots and a travel of 216 to 504, a value of -0.5 points at 288
    // and lights dots 2 to 4, which stand for -0.5, -0.25 and 0.
    if (ring.value < 0.0)
        return pointerAngle <= std::round (dotAngle) && dotValue <= 0.0;

    const auto isBelowZero = pointerAngle > dotAngle && dotValue < -valuePerDot;
    return ring.value > 1.0e-6 && ! isBelowZero && dotValue <= ring.value;
}

float getBrightness (const DotRing& ring, int index)
{
    const auto anglePerDot = (ring.endAngle - ring.startAngle) / ring.numDots;
    const auto dotAngle = ring.startAngle + index * anglePerDot;
    // Whole degrees absorb the small error of an angle that was held as float radians, which could
    // otherwise fall just short of its dot.
    const auto pointerAngle = std::round (ring.valueAngle);

    switch (ring.mode)
    {
        case DotMode::fillFromStart: return pointerAngle >= std::round (dotAngle) ? 1.0f : 0.0f;
        case DotMode::fillToEnd: return pointerAngle <= std::round (dotAngle) ? 1.0f : 0.0f;

        case DotMode::bipolar:
        case DotMode::bipolarPlain:
        case DotMode::bipolarReversed:
            return liesBetweenZeroAndValue (ring, index, dotAngle, pointerAngle) ? 1.0f : 0.0f;

        case DotMode::follow:
        case DotMode::followBipolar:
        case DotMode::followBipolarReversed:
            // With dots 36 degrees apart, a pointer 9 degrees past one dot gives it 0.75 and the
            // next 0.25.
            return (float) std::clamp (1.0 - std::abs (pointerAngle - dotAngle) / anglePerDot, 0.0, 1.0);

        case DotMode::none:
        case DotMode::unlit: break;
    }

    return 0.0f;
}
} // namespace

DotLight DotRing::getLight (int index) const
{
    return { getColour (mode, value < 0.0), getBrightness (*this, index) };
}
} // namespace hwk::UIKit
