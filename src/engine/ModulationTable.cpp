/*
 * Turns the document's routes into offsets and gains, sorted by slot. Routes without a known
 * destination or a source, and those whose row is gone, are dropped. A second, flat list then
 * repeats the routes that are summed at every sample, so that one pass over it serves all their
 * slots. The result holds pointers into the caller's signals, which must outlive it.
 */
#include "engine/ModulationTable.h"

#include "engine/Steps.h"
#include "model/Controller.h"

namespace zv
{
namespace
{
using Route = ModulationTable::Route;

constexpr Slot everySampleSlots[] { Slot::pan,
                                    Slot::cutoff,
                                    Slot::resonance,
                                    Slot::delaySend,
                                    Slot::delayTime,
                                    Slot::delayFeedback,
                                    Slot::reverbSend,
                                    Slot::plateSend,
                                    Slot::globalCutoff,
                                    Slot::globalResonance,
                                    Slot::globalDrive,
                                    Slot::globalEnvAmount,
                                    Slot::insertFilterFreq,
                                    Slot::insertPhaserPosition,
                                    Slot::insertDelayTime,
                                    Slot::insertReverbSize,
                                    Slot::insertCrusherRate };

/** The source swings the quantity about the middle of the range. */
void spanRange (Route& route, float low, float high, double depth)
{
    // With a range of 0 to 100 and a depth of 0.5, the offset is 50 and the gains 25, so a source
    // from -1 to 1 gives 25 to 75.
    route.offset = high * 0.5f + low * 0.5f;
    route.gains.fill ((high * 0.5f - low * 0.5f) * depth);
}

void spanPitchRange (Route& route, float low, float high, double depth)
{
    const auto isMacro = route.source >= SourceChoice::macro1 && route.source <= SourceChoice::macro4;

    // The offset stays 0. A range of -2 to 12 at full depth gives gains of 2 and 12: a bend of -1
    // adds -2, and one of 1 adds 12.
    if (isMacro || route.source == SourceChoice::pitchBend)
    {
        // At rest these leave the pitch alone, however lopsided the range.
        route.gains = { depth * -low, depth * high };
        return;
    }

    spanRange (route, low, high, depth);

    // For -12 to 12 at full depth, the offset goes from 0 to -12 and the upper gain from 12 to 24,
    // so 0 gives -12 and 1 gives 12.
    if (route.source == SourceChoice::velocity || route.source == SourceChoice::modWheel)
    {
        // These go from 0 to 1, which is to cover the whole range.
        route.offset -= route.gains[1];
        route.gains[1] *= 2.0;
    }
}
} // namespace

void ModulationTable::read (Controller& controller, SlotSignals& sums)
{
    const auto& state = controller.getModulationState();

    for (auto& list : routes)
        list.clear();

    anyStepRoutes = false;

    for (int i = 0, numRoutes = state.rowCount(); i < numRoutes; ++i)
    {
        const auto* destination = findDestination (state.getDestination (i));
        Route route;
        route.source = state.getSourceNumber (i);

        if (destination == nullptr || route.source == SourceChoice::none)
            continue;

        // Other routes keep noList and row 0, which actsOn finds equal whatever rows the lists are
        // on.
        if (destination->isStep())
        {
            route.stepList = (size_t) *destination->stepList;
            route.stepRow = controller.getListState (*destination->stepList).getIndexForRowId (state.getDestStep (i));

            if (route.stepRow == noRow)
                continue;

            anyStepRoutes = true;
        }

        if (destination->slot == Slot::pitch)
            spanPitchRange (route, state.getRangeMin (i), state.getRangeMax (i), state.getDepth (i));
        else
            spanRange (route, destination->low, destination->high, state.getDepth (i));

        routes[(size_t) destination->slot].push_back (route);
    }

    everySample.clear();

    // The last route of a slot is told by its address, so the loop must go by reference. Its
    // pointer makes Modulator::recordSums store the total and start the next slot from 0.
    for (const auto slot : everySampleSlots)
        for (const auto& route : routesTo (slot))
            everySample.push_back ({ route, &route == &routesTo (slot).back() ? &sums[slot] : nullptr });
}

// Dropped routes do not count, so an LFO that has no others is not live in Modulator.
bool ModulationTable::hasRoutesFrom (SourceChoice source) const
{
    return std::ranges::any_of (routes, [source] (const auto& list)
                                { return std::ranges::find (list, source, &Route::source) != list.end(); });
}
} // namespace zv
