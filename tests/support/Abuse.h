#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <initializer_list>
#include <iterator>

/** Tests that make up their input by chance, the same in every run.

    ZENTROVA_ABUSE_SEED sets the seed of a test's first round, and ZENTROVA_ABUSE_FACTOR multiplies its rounds.
*/
namespace zv::test
{
/** A source of chance, for one thread. */
class Dice
{
public:
    explicit Dice (juce::int64 seed);

    /** Dice for another thread. */
    Dice fork() { return Dice (random.nextInt64()); }

    int below (int limit) { return random.nextInt (limit); }
    int between (int lowest, int highest) { return lowest + below (highest - lowest + 1); }
    bool oneIn (int cases) { return below (cases) == 0; }
    float fraction() { return random.nextFloat(); }

    template <typename Items>
    auto pick (const Items& items)
    {
        return *std::next (std::begin (items), below ((int) std::size (items)));
    }

    template <typename Item>
    Item pick (std::initializer_list<Item> items)
    {
        return pick<std::initializer_list<Item>> (items);
    }

private:
    juce::Random random;
};

/** Plays rounds with consecutive seeds until one fails. A failure, or a sanitizer's report, names the round's seed. */
void playRounds (int usualCount, const std::function<void (Dice&)>& playRound);
} // namespace zv::test
