#pragma once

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
    struct Route
    {
        /** What the route adds for a value of its source. */
        double contribution (double value) const { return offset + value * (value > 0.0 ? gainAbove : gainBelow); }

        SourceChoice source = SourceChoice::none;
        std::optional<ListType> stepList; // when set, the route acts only while that list is on this row:
        int stepRow = 0;
        double offset = 0.0, gainAbove = 0.0, gainBelow = 0.0;
    };

    /** Copies the document's routes, but for those that can never act. Call it holding the document lock. */
    void read (Controller&);

    std::span<const Route> routesTo (Slot slot) const { return routes[(size_t) slot]; }

    bool hasRoutesFrom (SourceChoice) const;

private:
    std::array<std::vector<Route>, numSlots> routes;
};
} // namespace zv
