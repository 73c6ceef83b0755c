/*
 * Keeps a snapshot and a cursor for each of the five lists and yields the rows that the next step
 * plays. Edits enter through rebuildListSnapshot, which publishes the controller's state; they
 * count only once takeUpSnapshots has made them current. From then on advance moves the cursors
 * through the current snapshots.
 */
#include "engine/Pattern.h"

#include "model/Controller.h"

namespace zv
{
// Self lets const and non-const callers share one walk. The buffers differ in type, so a visitor
// needs an auto parameter.
template <typename Self, typename Visitor>
void Pattern::forEachList (Self& self, Visitor&& visit)
{
    visit (ListType::sample, self.samples);
    visit (ListType::amplitude, self.amplitudes);
    visit (ListType::effect, self.effects);
    visit (ListType::filter, self.filters);
    visit (ListType::pitch, self.pitches);
}

void Pattern::rebuildListSnapshot (ListType list)
{
    const auto rebuild = [] (auto& buffer, const auto& state)
    { buffer.publish ([&] (auto& snapshot) { snapshot.read (state); }); };

    switch (list)
    {
        case ListType::sample: rebuild (samples, controller.getSampleListState()); break;
        case ListType::amplitude: rebuild (amplitudes, controller.getAmplitudeListState()); break;
        case ListType::effect: rebuild (effects, controller.getEffectListState()); break;
        case ListType::filter: rebuild (filters, controller.getFilterListState()); break;
        case ListType::pitch: rebuild (pitches, controller.getPitchListState()); break;
    }
}

void Pattern::takeUpSnapshots()
{
    forEachList (*this, [] (ListType, auto& buffer) { buffer.takeUp(); });
}

bool Pattern::isComplete() const
{
    auto complete = true;
    forEachList (*this, [&] (ListType, const auto& buffer) { complete &= ! buffer.current().steps.empty(); });
    return complete;
}

void Pattern::restart()
{
    for (auto& cursor : cursors)
        cursor.restart();
}

// Lists whose start rule is FollowRule::next carry on from their place; the others begin again.
void Pattern::restartForNoteOn()
{
    forEachList (*this,
                 [this] (ListType list, const auto& buffer)
                 {
                     if (buffer.current().startRule.followRule != FollowRule::next)
                         cursors[(size_t) list].restart();
                 });
}

std::optional<StepRows> Pattern::advance()
{
    forEachList (*this, [this] (ListType list, const auto& buffer)
                 { cursors[(size_t) list].advance (buffer.current(), controller.getPreviewStep (list), random); });

    // The check follows the move, so one empty list does not hold up the cursors of the others. It
    // must precede the lookup below, which would index into an empty list.
    if (! isComplete())
        return std::nullopt;

    const auto stepOf = [this] (const auto& buffer, ListType list) -> const auto&
    { return buffer.current().steps[(size_t) getRow (list)]; };

    // The order here puts pitch before filter and effect, unlike forEachList.
    return StepRows { stepOf (samples, ListType::sample), stepOf (amplitudes, ListType::amplitude),
                      stepOf (pitches, ListType::pitch), stepOf (filters, ListType::filter),
                      stepOf (effects, ListType::effect) };
}
} // namespace zv
