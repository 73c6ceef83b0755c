#pragma once

#include "engine/SlotSignals.h"
#include "model/Codes.h"
#include "model/Destinations.h"

#include <array>
#include <span>
#include <vector>

namespace zv
{
class Controller;

/** The modulation routes as the audio thread sees them, sorted by the quantity that they move. */
class ModulationTable
{
public:
    /** The row that each list is on, by the list's number, and one more for the routes of no list, which stands still
        at 0.
    */
    using Rows = std::array<int, numLists + 1>;
    static constexpr size_t noList = numLists;

    struct Route
    {
        /** What the route adds for a value of its source. The gain is picked by index rather than by a branch. */
        double contribution (double value) const { return offset + value * gains[value > 0.0 ? 1 : 0]; }

        /** Whether the route acts while the lists are on those rows. */
        bool actsOn (const Rows& rows) const { return rows[stepList] == stepRow; }

        SourceChoice source = SourceChoice::none;
        size_t stepList = noList; // unless noList, the route acts only while that list is on this row:
        int stepRow = 0;
        double offset = 0.0;
        std::array<double, 2> gains {}; // for values of the source up to 0 and above it
    };

    /** A route to a quantity that acts at every sample, in the one list of them all. */
    struct EverySampleRoute
    {
        Route route;
        Signal<>* sums = nullptr; // on the last route to a slot, where the slot's sums go
    };

    /** Copies the document's routes, but for those that can never act, for a reader whose sums go to those signals.
        Call it holding the document lock.
    */
    void read (Controller&, SlotSignals&);

    std::span<const Route> routesTo (Slot slot) const { return routes[(size_t) slot]; }

    bool hasRoutesFrom (SourceChoice) const;

    /** The routes to every quantity that acts at every sample, the pitch apart: slot by slot, each slot's in the order
        of routesTo.
    */
    std::span<const EverySampleRoute> everySampleRoutes() const { return everySample; }

    /** Whether any route acts only on a row of a list. */
    bool hasStepRoutes() const { return anyStepRoutes; }

private:
    std::array<std::vector<Route>, numSlots> routes;
    std::vector<EverySampleRoute> everySample;
    bool anyStepRoutes = false;
};
} // namespace zv
