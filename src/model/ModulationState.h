#pragma once

#include "model/Destinations.h"
#include "model/Identifiers.h"
#include "model/ValueTreeWrapper.h"

#include <atomic>

namespace zv
{
/** The modulation routes, addressed by position. A route carries only the attributes its source and destination use. */
class ModulationState : public hwk::ValueTreeWrapper
{
public:
    using ValueTreeWrapper::ValueTreeWrapper;

    /** The step of a route whose row has not been chosen yet. */
    static constexpr int noStep = -1;

    /** Appends a route without a source or destination. */
    void addRow();
    void removeRow (int route);

    /** Changes whenever a position may have come to mean another route: at a removal, and when a state is loaded. */
    juce::uint32 getOrderVersion() const { return orderVersion; }

    void setSource (int route, SourceChoice choice);

    /** Always one of the named choices: none for a stored source that does not exist. */
    SourceChoice getSourceNumber (int route) const;
    SourceType getSourceType (int route) const { return get (route, IDs::type, SourceType::none); }
    int getLfoNum (int route) const { return get (route, IDs::lfo_num, 0); }
    int getMacroNum (int route) const { return get (route, IDs::macro_num, 0); }

    /** Takes an id of `destinations`. Gives the route the step, depth and range it lacks and drops those not used. */
    void setDestination (int route, int id);
    int getDestination (int route) const { return get (route, IDs::dest_id, noDestination); }

    /** The id of the row that a step destination acts on. */
    void setDestStep (int route, int rowId) { set (route, IDs::dest_step, rowId); }
    int getDestStep (int route) const { return get (route, IDs::dest_step, 0); }

    void setDepth (int route, float depth) { set (route, IDs::depth, depth); }
    void setRangeMin (int route, float low) { set (route, IDs::range_min, low); }
    void setRangeMax (int route, float high) { set (route, IDs::range_max, high); }

    float getDepth (int route) const { return get (route, IDs::depth, 0.0f); }
    float getRangeMin (int route) const { return get (route, IDs::range_min, 0.0f); }
    float getRangeMax (int route) const { return get (route, IDs::range_max, 0.0f); }

private:
    void stateReplaced() override { ++orderVersion; }
    void fitToDestination (juce::ValueTree route, const DestinationInfo* destination);

    std::atomic<juce::uint32> orderVersion { 0 };
};
} // namespace zv
