#pragma once

#include "model/Codes.h"
#include "model/Identifiers.h"
#include "model/ValueTreeWrapper.h"

#include <set>
#include <unordered_map>
#include <utility>

namespace zv
{
/** What the five step lists share: row ids, moving, duplicating and removing rows, colours and follow rules.

    A row is addressed by its position. Follow rules name rows by id, so they survive moves.
*/
class ListStateBase : public hwk::ValueTreeWrapper
{
public:
    using ValueTreeWrapper::ValueTreeWrapper;

    /** In place of a row, addresses the list's own start rule in the follow-rule operations. */
    static constexpr int startRule = -1;

    /** 0 when there is no such row. */
    int getRowId (int row) const { return get<int> (row, IDs::row_id); }

    /** -1 when no row has that id. */
    int getIndexForRowId (int id) const;

    /** One less than the id that the next new row gets. */
    int nextRowId() const;

    /** Every operation that changes the rows does this by itself, replaceState included. */
    void rebuildRowIndex();

    /** A target outside the rows means the last position. */
    void moveRow (int from, int to);

    /** Inserts a copy with a new id. A position outside the rows appends it. */
    void duplicateRow (int source, int position);

    void removeRow (int row);

    void setColour (int row, RowColour colour) { set (row, IDs::colour, juce::String ((int) colour)); }
    RowColour getColour (int row) const { return get<RowColour> (row, IDs::colour); }

    /** Also replaces the parameters of the former rule by the defaults of the new one. */
    void setFollowRule (int rowOrStart, FollowRule rule);
    FollowRule getFollowRule (int rowOrStart) const;

    void setStepChoice (int rowOrStart, int rowId);
    int getStepChoice (int rowOrStart) const;

    void setRandomRange (int rowOrStart, std::pair<int, int> rowIds);
    std::pair<int, int> getRandomRange (int rowOrStart) const;

    void setRandomChoices (int rowOrStart, const std::set<int>& rowIds);
    std::set<int> getRandomChoices (int rowOrStart) const;

    void setStepRepeat (int row, int count) { set (row, IDs::step_repeat, count); }
    int getStepRepeat (int row) const { return get (row, IDs::step_repeat, 1); }

protected:
    using NewAttributes = std::initializer_list<juce::NamedValueSet::NamedValue>;

    /** Within the current transaction, inserts a row with a new id and these attributes. */
    void insertRow (int position, NewAttributes attributes);

    void stateReplaced() override { rebuildRowIndex(); }

private:
    juce::ValueTree ruleHolder (int rowOrStart) const;
    void resetRuleParameters (juce::ValueTree holder, FollowRule rule);

    std::unordered_map<int, int> rowIndex;
};
} // namespace zv
