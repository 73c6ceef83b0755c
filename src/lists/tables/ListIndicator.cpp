/*
 * A row's level is set when it is marked as playing, and a timer then halves all levels every 33
 * ms and stops itself once they are all zero. Painting places each lit row from the row height and
 * scroll offset, so both must follow the table.
 */
#include "lists/tables/ListIndicator.h"

#include "uikit/look/Palette.h"

namespace zv
{
namespace
{
constexpr int fadeIntervalMs = 33;
constexpr float flashLevel = 3.0f; // above 1, so that a flash stays opaque through the first fade
constexpr float darkLevel = 0.001f;
} // namespace

void ListIndicator::setPlaying (int row)
{
    // The new row is stored before either test, so passing -1 flashes nothing but lets the same
    // row flash again.
    if (std::exchange (playing, row) == row || ! juce::isPositiveAndBelow (row, maxRows))
        return;

    levels[(size_t) row] = flashLevel;
    repaint();

    if (! isTimerRunning())
        startTimer (fadeIntervalMs);
}

void ListIndicator::setRowHeight (int pixels)
{
    setAndRepaint (rowHeight, pixels);
}

void ListIndicator::setNumRows (int count)
{
    setAndRepaint (numRows, count);
}

void ListIndicator::setScrollOffset (int pixels)
{
    setAndRepaint (scrollOffset, pixels);
}

void ListIndicator::setAndRepaint (int& member, int value)
{
    if (std::exchange (member, value) != value)
        repaint();
}

void ListIndicator::paint (juce::Graphics& g)
{
    for (int row = 0; row < std::min (numRows, maxRows); ++row)
    {
        if (const auto level = levels[(size_t) row]; level > 0.0f)
        {
            g.setColour (hwk::accentColour.withAlpha (std::min (level, 1.0f)));
            g.fillRect (0, rowHeight * row - scrollOffset, getWidth(), rowHeight);
        }
    }
}

void ListIndicator::timerCallback()
{
    // From 3 the level falls to 1.5, 0.75 and so on; the twelfth step is cut to zero, after about
    // 0.4 s.
    for (auto& level : levels)
        level = level * 0.5f < darkLevel ? 0.0f : level * 0.5f;

    repaint();

    if (std::ranges::max (levels) <= 0.0f)
        stopTimer();
}
} // namespace zv
