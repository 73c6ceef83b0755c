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

    /** Whose rule is read: the row, the first selected row, or -1 for the list's own. */
    int getRuleRow() const { return listLevel ? ListStateBase::startRule : getShownRow(); }

    void setRule (FollowRule newRule);
    const char* getRuleName (FollowRule) const;
    juce::String getPositionText (int rowId) const;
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

    /** Edits the menu's row; or else the selected rows, or all, when that is asked for or several are shown. */
    void edit (int menuRow, bool toMany, const RowAction& write);

    /** The same, where Ctrl on a row's widget asks for many. */
    void editParameter (int menuRow, const RowAction& write) { edit (menuRow, menuRow != -1 && isCtrlHeld(), write); }

    std::pair<int, int> withRangeStart (std::pair<int, int> range, int rowId) const;
    std::set<int> getIdsOfRowsExcept (int exceptRow) const;

    FollowRule rule = FollowRule::next;
    Zone hoveredZone = Zone::none;
};
} // namespace zv
