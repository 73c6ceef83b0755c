/*
 * Views are plain values: scrolling and zooming return a new one that has been clamped into the
 * sample.
 */
#include "lists/waveform/SampleView.h"

#include <juce_core/juce_core.h>

#include <algorithm>

namespace zv
{
SampleView SampleView::clamped() const
{
    // Written as a negation so that a width that is not a number also gives the whole sample.
    if (! (width > 0.0 && width < 1.0))
        return {};

    return { std::clamp (start, 0.0, 1.0 - width), width };
}

SampleView SampleView::startingAt (double newStart) const
{
    return SampleView { newStart, width }.clamped();
}

SampleView SampleView::zoomedBy (double factor, double anchor) const
{
    constexpr auto narrowestWidth = 0.01;
    const auto newWidth = std::clamp (width * factor, narrowestWidth, 1.0);

    // Halving { 0.2, 0.4 } around anchor 0.5 gives { 0.3, 0.2 }, and 0.4 stays in the middle.
    return SampleView { start + (width - newWidth) * anchor, newWidth }.clamped();
}

bool SampleView::operator== (const SampleView& other) const
{
    return juce::approximatelyEqual (start, other.start) && juce::approximatelyEqual (width, other.width);
}
} // namespace zv
