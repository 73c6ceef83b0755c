#pragma once

namespace zv
{
/** The visible part of a sample. Its start, its width and every position are fractions of the sample's length. */
struct SampleView
{
    double start = 0.0;
    double width = 1.0;

    bool isZoomed() const { return width < 1.0; }
    bool contains (double position) const { return position >= start && position <= start + width; }

    double toX (double position, int widthInPixels) const { return (position - start) / width * widthInPixels; }
    double toPosition (double x, int widthInPixels) const { return x / widthInPixels * width + start; }

    /** The nearest view that lies inside the sample. A view without a width becomes the whole sample. */
    SampleView clamped() const;

    SampleView startingAt (double newStart) const;

    /** Multiplies the width while the point at `anchor` (0 the left edge, 1 the right edge) stays where it is. */
    SampleView zoomedBy (double factor, double anchor) const;

    bool operator== (const SampleView& other) const;
};
} // namespace zv
