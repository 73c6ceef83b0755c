#pragma once

#include <array>
#include <atomic>

namespace zv
{
/** Hands a value from one writer to one reader; neither ever waits for the other.

    The writer fills the half that is not being read, and the reader changes halves when it chooses to. Which half is
    current and whether the other is ready share one atomic word, so a change of halves that is under way can never
    send the writer into the reader's half. Whatever a half held is replaced, and so freed, on the writer's side.
*/
template <typename Value>
class DoubleBuffer
{
public:
    /** Writer: calls fill with the spare half, then offers that half in place of any earlier offer. */
    template <typename Fill>
    void publish (Fill&& fill)
    {
        const auto current = state.fetch_and (~ready) & currentHalf;
        fill (halves[current ^ currentHalf]);
        state.fetch_or (ready);
    }

    /** Reader: changes to the half on offer. False when there was none. */
    bool takeUp()
    {
        auto seen = state.load();

        if ((seen & ready) == 0 || ! state.compare_exchange_strong (seen, (seen ^ currentHalf) & ~ready))
            return false;

        reading ^= currentHalf;
        return true;
    }

    /** Reader: the value taken up last; a default one before the first. */
    const Value& current() const { return halves[reading]; }

private:
    static constexpr unsigned currentHalf = 1, ready = 2;

    std::array<Value, 2> halves {};
    std::atomic<unsigned> state { 0 };
    unsigned reading = 0;
};
} // namespace zv
