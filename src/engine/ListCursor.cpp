/*
 * Works out the row that a list goes to next: pick names a target or nothing, and leave then falls
 * back on the following row, wrapping from the last to 0.
 */
#include "engine/ListCursor.h"

namespace zv
{
std::optional<int> ListCursor::pick (const ListStartRule& rule, int lastRow, juce::Random& random)
{
    if (rule.followRule == FollowRule::jump && rule.stepChoice != noRow)
        return rule.stepChoice;

    if (rule.followRule == FollowRule::randomChoice)
        return rule.randomChoices[(size_t) random.nextInt ((int) rule.randomChoices.size())];

    if (rule.followRule == FollowRule::randomRange)
    {
        const auto first = rule.randomStart != noRow ? rule.randomStart : 0;
        const auto last = rule.randomEnd != noRow ? rule.randomEnd : lastRow;
        // Ends in reverse order, or on the same row, give the first one.
        return last > first ? first + random.nextInt (last - first + 1) : first;
    }

    return std::nullopt;
}

int ListCursor::leave (int from, const StepHeader& step, int lastRow, juce::Random& random)
{
    if (step.followRule == FollowRule::previous)
        return from > 0 ? from - 1 : lastRow;

    if (step.followRule == FollowRule::repeat && repeatsAgain (step.stepRepeat))
        return from;

    return pick (step, lastRow, random).value_or (from < lastRow ? from + 1 : 0);
}

// With a count of 2, successive calls leave 2, 1 and notRepeating: the row is stayed on twice,
// then left.
bool ListCursor::repeatsAgain (int count)
{
    if (repeatsLeft == notRepeating)
        repeatsLeft = count;
    else
        repeatsLeft = repeatsLeft > 1 ? repeatsLeft - 1 : notRepeating;

    return repeatsLeft != notRepeating;
}
} // namespace zv
