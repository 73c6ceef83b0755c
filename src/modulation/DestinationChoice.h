/*
 * Remembers a destination id and asks for a repaint whenever it is set. The label is looked up at
 * each getText call, so no text is stored that could go stale.
 */
#pragma once

#include "modulation/RouteChoice.h"
#include "modulation/RouteMenus.h"

namespace zv
{
/** Shows a route's destination. */
class DestinationChoice : public RouteChoice
{
public:
    explicit DestinationChoice (Controller& editController) : RouteChoice (editController) {}

    void setDestination (int id)
    {
        destination = id;
        repaint();
    }

    juce::String getText() const override { return RouteMenus::getDestinationLabel (destination); }

private:
    int destination = noDestination;
};
} // namespace zv
