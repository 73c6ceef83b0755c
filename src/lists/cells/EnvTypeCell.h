#pragma once

#include "lists/cells/RowDropdown.h"

namespace zv
{
/** Whether an amplitude row's envelope is fitted to the step or runs in free time. Message thread. */
class EnvTypeCell final : public RowDropdown
{
public:
    explicit EnvTypeCell (Controller& controllerToUse) : RowDropdown (controllerToUse, ListType::amplitude) {}

    void paint (juce::Graphics&) override;

private:
    juce::PopupMenu createMenu (int x) override;
};
} // namespace zv
