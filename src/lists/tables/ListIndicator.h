#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

namespace zv
{
/** The narrow strip beside the tables that flashes the row which a list has just stepped to. Message thread. */
class ListIndicator final : public juce::Component, public juce::Timer
{
public:
    ListIndicator() = default;

    /** Flashes a row unless it is the one marked last; mark -1 in between to flash a row twice. */
    void setPlaying (int row);

    void setRowHeight (int pixels);
    void setNumRows (int count);

    /** The scroll position of the list's table, so that a flash stays beside its row. */
    void setScrollOffset (int pixels);

    void paint (juce::Graphics&) override;

    /** Fades the flashes by one step. */
    void timerCallback() override;

private:
    static constexpr int maxRows = 256;

    void setAndRepaint (int& member, int value);

    int rowHeight = 0;
    int numRows = 0;
    int scrollOffset = 0;
    int playing = -1;
    std::array<float, maxRows> levels {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ListIndicator)
};
} // namespace zv
