#pragma once

#include "lists/cells/RowDropdown.h"

namespace zv
{
/** The filter type of a filter row. Message thread. */
class FilterTypeCell final : public RowDropdown
{
public:
    explicit FilterTypeCell (Controller& controllerToUse) : RowDropdown (controllerToUse, ListType::filter) {}

    void paint (juce::Graphics&) override;

private:
    juce::PopupMenu createMenu (int x) override;
};
} // namespace zv
