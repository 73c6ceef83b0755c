#pragma once

#include "modulation/RouteChoice.h"

namespace zv
{
/** Shows which row of its list a step destination acts on. The position follows the row as the list is edited. */
class ModStepChoice : public RouteChoice
{
public:
    explicit ModStepChoice (Controller& editController) : RouteChoice (editController) {}

    /** The list is null for a destination without steps. */
    void setStep (const ListStateBase* stepList, int stepRowId)
    {
        list = stepList;
        rowId = stepRowId;
        repaint();
    }

    const ListStateBase* getList() const { return list; }

    /** -1 when no row has been chosen or it has been removed. */
    int getRow() const
    {
        return list != nullptr && rowId != ModulationState::noStep ? list->getIndexForRowId (rowId) : -1;
    }

    juce::String getText() const override
    {
        const auto row = getRow();
        return "Step: " + (row >= 0 ? juce::String (row + 1) : juce::String ("-"));
    }

private:
    const ListStateBase* list = nullptr;
    int rowId = ModulationState::noStep;
};
} // namespace zv
