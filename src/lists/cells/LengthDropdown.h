#pragma once

#include "lists/cells/RowDropdown.h"

namespace zv
{
/** "1/16" for a step of four sixty-fourths, "Free" for 0; empty for a length that the menu does not offer. */
juce::String getLengthName (int sixtyFourths);

/** The step length of a sample row. Message thread. */
class LengthDropdown final : public RowDropdown
{
public:
    explicit LengthDropdown (Controller& controllerToUse) : RowDropdown (controllerToUse, ListType::sample) {}

    void paint (juce::Graphics&) override;

private:
    juce::PopupMenu createMenu (int x) override;

    /** Nothing when the selected rows differ. */
    std::optional<int> getShownLength() const;
    void setLength (int menuRow, int sixtyFourths);
};
} // namespace zv
