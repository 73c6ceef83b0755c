/*
 * The bar keeps its own copy of the view and derives the thumb from it whenever it paints or tests
 * the pointer. Dragging the thumb or clicking beside it goes through scrollTo, which moves that
 * copy and then reports the new start. A view set from outside is not reported, so the owner can
 * answer onScroll with setView without a loop.
 */
#include "lists/waveform/WaveScrollBar.h"

namespace zv
{
WaveScrollBar::WaveScrollBar()
{
    setView ({});
}

void WaveScrollBar::setView (SampleView newView)
{
    view = newView;
    setInterceptsMouseClicks (view.isZoomed(), false);
    repaint();
}

void WaveScrollBar::mouseMove (const juce::MouseEvent& event)
{
    setHover (isOnThumb (event.x));
}

void WaveScrollBar::mouseExit (const juce::MouseEvent&)
{
    setHover (false);
}

void WaveScrollBar::mouseDown (const juce::MouseEvent& event)
{
    if (event.mods.isLeftButtonDown() && isOnThumb (event.x))
        dragOffset = getWidth() * view.start - event.x;
}

void WaveScrollBar::mouseDrag (const juce::MouseEvent& event)
{
    if (! dragOffset)
        return;

    setHover (true);
    scrollTo ((*dragOffset + event.x) / getWidth());
}

void WaveScrollBar::mouseUp (const juce::MouseEvent& event)
{
    // A click beside the thumb pages by one view width. The release that ends a thumb drag must
    // not page as well, hence the test of dragOffset.
    if (event.mods.isLeftButtonDown() && ! dragOffset && ! isOnThumb (event.x))
        scrollTo (view.start + (event.x < getThumb().getStart() ? -view.width : view.width));

    dragOffset.reset();
}

void WaveScrollBar::paint (juce::Graphics& g)
{
    if (! view.isZoomed())
        return;

    const auto colour = layout->getSkinColour ("ColourWaveformSrollerbar");
    const auto thumb = getThumb();
    const auto height = (float) getHeight() - 2.0f;

    g.setColour (hover ? colour.withAlpha (1.0f) : colour);
    g.fillRoundedRectangle ((float) thumb.getStart(), 1.0f, (float) thumb.getLength(), height, height / 2.0f);
}

juce::Range<double> WaveScrollBar::getThumb() const
{
    // A few hundred frames of a long sample would make a thumb too thin to see or to grab.
    const auto width = (double) getWidth();
    const auto length = std::max (width * view.width, (double) getHeight());

    // A thumb that was lengthened is held back at the right edge: in a bar of 400 by 10 pixels, a
    // view of { 0.99, 0.01 } gives 390 to 400, not 396 to 406.
    return juce::Range<double>::withStartAndLength (std::min (width * view.start, width - length), length);
}

bool WaveScrollBar::isOnThumb (int x) const
{
    const auto thumb = getThumb();
    return x >= thumb.getStart() && x <= thumb.getEnd();
}

void WaveScrollBar::setHover (bool isHovered)
{
    if (std::exchange (hover, isHovered) != isHovered)
        repaint();
}

void WaveScrollBar::scrollTo (double start)
{
    // The view is clamped first, so the listener gets a start that is in range.
    setView (view.startingAt (start));
    juce::NullCheckedInvocation::invoke (onScroll, view.start);
}
} // namespace zv
