#pragma once

#include "lists/cells/RowDropdown.h"

#include <set>

namespace zv
{
/** A follow rule and its parameter: a click on the name opens the rule menu, one on the parameter that rule's own.

    It edits the row given to showRow. With row -1 it edits the selected rows of its list, or, when listLevel is set,
    the rule by which the list starts. Message thread.
*/
class FollowRuleDropdown final : public RowDropdown
{
public:
    FollowRuleDropdown (Controller& controllerToUse, ListType list);

    bool listLevel = false;

    void showRow (int newRow) override;

    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    enum class Zone
    {
        none,
        name,
        firstParameter,
        secondParameter
    };

    Zone getZoneAt (int x) const;
    bool isMultiSelection() const { return getRow() == -1 && ! listLevel; }
    bool areRulesMixed() const { return isMultiSelection() && ! controller.selectionHasSameFollowRule (listType); }

    /** Counted from 1; 0 for a row that has been removed. */
    int positionOf (int rowId) const { return getState().getIndexForRowId (rowId) + 1; }

    // The parameters of the row, of the first selected row, or of the list's own rule.
    int getJumpPosition() const;
    std::pair<int, int> getRange() const;
    std::set<int> getChoices() const;
    int getRepeatCount() const;

    void setRule (FollowRule newRule);
    const char* getRuleName (FollowRule) const;
    juce::String getChosenRowsText() const;
    juce::String getChosenRowsTooltip() const;
    void paintParameter (juce::Graphics&) const;

    juce::PopupMenu createMenu (int x) override;
    juce::PopupMenu createFollowRuleMenu();
    juce::PopupMenu createRandomRangeMenu (Zone);
    juce::PopupMenu createRandomChoiceMenu();
    juce::PopupMenu createRepeatMenu();

    /** One item for each row from `first` on. The action is given the menu's row and the id of the chosen one. */
    juce::PopupMenu createRowsMenu (int first, const std::set<int>& tickedIds,
                                    const std::function<void (int menuRow, int rowId)>& choose);

    /** Whether a choice goes to the selected rows, or to all: while several are shown, or with Ctrl on a row. */
    bool reachesMany (int menuRow) const { return menuRow == -1 ? ! listLevel : isCtrlHeld(); }

    void chooseRule (int menuRow, FollowRule);
    void chooseAllButThis (int menuRow);
    void chooseJumpTarget (int menuRow, int rowId);
    void chooseRange (int menuRow, std::pair<int, int> rowIds);
    void chooseRows (int menuRow, const std::set<int>& rowIds);
    void chooseRepeatCount (int menuRow, int count);

    std::pair<int, int> withRangeStart (std::pair<int, int> range, int rowId) const;
    std::set<int> getIdsOfRowsExcept (int exceptRow) const;

    FollowRule rule = FollowRule::next;
    Zone hoveredZone = Zone::none;
};
} // namespace zv
