#pragma once

#include "engine/ListSnapshot.h"

#include <algorithm>
#include <atomic>
#include <optional>

namespace zv
{
/** The row that one list is on, and the follow rules that move it. Audio thread, except for getRow. */
class ListCursor
{
public:
    /** noRow until the list has started. Any thread. */
    int getRow() const { return row.load (std::memory_order_relaxed); }

    /** The next move follows the list's start rule. A repeat that is under way keeps its count. */
    void restart() { row = noRow; }

    /** Moves to the preview row if there is one, otherwise by the rule of the row being left or the start rule.
        An empty list does not move.
    */
    template <typename Step>
    void advance (const ListSnapshot<Step>& list, int previewRow, juce::Random& random)
    {
        if (list.steps.empty())
            return;

        const auto last = (int) list.steps.size() - 1;
        const auto from = std::min (getRow(), last);

        if (previewRow >= 0)
            row = std::min (previewRow, last);
        else if (from == noRow)
            row = pick (list.startRule, last, random).value_or (0);
        else
            row = leave (from, list.steps[(size_t) from], last, random);
    }

private:
    static constexpr int notRepeating = -1;

    /** The row that a jump or a random rule names; nothing for the other rules, or when the jump's target is gone. */
    static std::optional<int> pick (const ListStartRule&, int lastRow, juce::Random&);

    int leave (int from, const StepHeader&, int lastRow, juce::Random&);
    bool repeatsAgain (int count);

    std::atomic<int> row { noRow };
    int repeatsLeft = notRepeating;
};
} // namespace zv
