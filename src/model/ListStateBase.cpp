#include "model/ListStateBase.h"

#include <limits>

namespace zv
{
int ListStateBase::getIndexForRowId (int id) const
{
    const juce::ScopedLock lock (documentLock);
    const auto entry = rowIndex.find (id);
    return entry != rowIndex.end() ? entry->second : -1;
}

int ListStateBase::nextRowId() const
{
    constexpr int gap = 50;
    const juce::ScopedLock lock (documentLock);
    auto largest = -1;

    for (int row = 0; row < rowCount(); ++row)
        largest = std::max (largest, getRowId (row));

    if (largest < std::numeric_limits<int>::max() - gap)
        return largest + gap;

    // Only an edited file gets this far: any free id will do.
    auto next = 0;

    while (rowIndex.contains (next + 1))
        ++next;

    return next;
}

void ListStateBase::rebuildRowIndex()
{
    const juce::ScopedLock lock (documentLock);
    rowIndex.clear();

    for (int row = 0; row < rowCount(); ++row)
        rowIndex[getRowId (row)] = row;
}

void ListStateBase::moveRow (int from, int to)
{
    const juce::ScopedLock lock (documentLock);

    if (juce::isPositiveAndBelow (from, rowCount()))
        tree.moveChild (from, juce::isPositiveAndBelow (to, rowCount()) ? to : rowCount() - 1, undoManager);

    rebuildRowIndex();
    sendChangeMessage();
}

void ListStateBase::duplicateRow (int source, int position)
{
    const Transaction transaction (*this);

    if (auto copy = tree.getChild (source).createCopy(); copy.isValid())
    {
        copy.setProperty (IDs::row_id, nextRowId() + 1, nullptr);
        tree.addChild (copy, position, undoManager);
        rebuildRowIndex();
    }
}

void ListStateBase::removeRow (int row)
{
    const juce::ScopedLock lock (documentLock);
    tree.removeChild (row, undoManager);
    rebuildRowIndex();
    sendChangeMessage();
}

void ListStateBase::insertRow (int position, NewAttributes attributes)
{
    juce::ValueTree row (IDs::Row, { { IDs::row_id, nextRowId() + 1 } });

    for (const auto& attribute : attributes)
        row.setProperty (attribute.name, attribute.value, nullptr);

    tree.addChild (row, position, undoManager);
    rebuildRowIndex();
}

juce::ValueTree ListStateBase::ruleHolder (int rowOrStart) const
{
    return rowOrStart == startRule ? tree : tree.getChild (rowOrStart);
}

void ListStateBase::setFollowRule (int rowOrStart, FollowRule rule)
{
    const Transaction transaction (*this);
    const auto holder = ruleHolder (rowOrStart);
    write (holder, IDs::follow_rule, rule);

    if (rule >= FollowRule::next && rule <= FollowRule::repeat)
        resetRuleParameters (holder, rule);
}

void ListStateBase::resetRuleParameters (juce::ValueTree holder, FollowRule rule)
{
    const struct
    {
        juce::Identifier name;
        FollowRule usedBy;
        juce::var initial;
    } parameters[] {
        { IDs::step_choice, FollowRule::jump, getRowId (0) },
        { IDs::random_start, FollowRule::randomRange, getRowId (0) },
        { IDs::random_end, FollowRule::randomRange, getRowId (rowCount() - 1) },
        { IDs::random_choices, FollowRule::randomChoice, juce::String() },
        { IDs::step_repeat, FollowRule::repeat, 1 },
    };

    for (const auto& parameter : parameters)
    {
        if (parameter.usedBy == rule)
            write (holder, parameter.name, parameter.initial);
        else
            holder.removeProperty (parameter.name, undoManager);
    }
}

FollowRule ListStateBase::getFollowRule (int rowOrStart) const
{
    const juce::ScopedLock lock (documentLock);
    return readAttribute (ruleHolder (rowOrStart), IDs::follow_rule, FollowRule::next);
}

void ListStateBase::setStepChoice (int rowOrStart, int rowId)
{
    const Transaction transaction (*this);
    write (ruleHolder (rowOrStart), IDs::step_choice, rowId);
}

int ListStateBase::getStepChoice (int rowOrStart) const
{
    const juce::ScopedLock lock (documentLock);
    return readAttribute<int> (ruleHolder (rowOrStart), IDs::step_choice);
}

void ListStateBase::setRandomRange (int rowOrStart, std::pair<int, int> rowIds)
{
    const Transaction transaction (*this);
    write (ruleHolder (rowOrStart), IDs::random_start, rowIds.first);
    write (ruleHolder (rowOrStart), IDs::random_end, rowIds.second);
}

std::pair<int, int> ListStateBase::getRandomRange (int rowOrStart) const
{
    const juce::ScopedLock lock (documentLock);
    const auto holder = ruleHolder (rowOrStart);
    return { readAttribute<int> (holder, IDs::random_start), readAttribute<int> (holder, IDs::random_end) };
}

void ListStateBase::setRandomChoices (int rowOrStart, const std::set<int>& rowIds)
{
    juce::StringArray pieces;

    for (const auto id : rowIds)
        pieces.add (juce::String (id));

    const Transaction transaction (*this);
    write (ruleHolder (rowOrStart), IDs::random_choices, pieces.joinIntoString (","));
}

std::set<int> ListStateBase::getRandomChoices (int rowOrStart) const
{
    const juce::ScopedLock lock (documentLock);
    const auto text = readAttribute<juce::String> (ruleHolder (rowOrStart), IDs::random_choices);
    std::set<int> rowIds;

    for (const auto& piece : juce::StringArray::fromTokens (text, ",", ""))
        rowIds.insert (piece.getIntValue());

    return rowIds;
}
} // namespace zv
