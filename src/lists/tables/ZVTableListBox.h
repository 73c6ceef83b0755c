#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zv
{
/** The table of a step list: a table that tells its owner when it scrolls. Message thread. */
class ZVTableListBox final : public juce::TableListBox
{
public:
    ZVTableListBox() = default;

    std::function<void()> onScrolled;

    /** How far the rows are scrolled up, in pixels. */
    int getScrollOffset() const;

    /** The row at a position in the table; -1 on the header, beside the table and below the last row. */
    int getRowAt (juce::Point<int> position) const;

    void listWasScrolled() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZVTableListBox)
};
} // namespace zv
