#pragma once

#include "lists/cells/RowDropdown.h"

namespace zv
{
/** The play mode of a sample row. With several rows selected, a choice goes to all of them. Message thread. */
class PlayModeDropdown final : public RowDropdown
{
public:
    explicit PlayModeDropdown (Controller& controllerToUse) : RowDropdown (controllerToUse, ListType::sample) {}

    void showRow (int newRow) override;
    void paint (juce::Graphics&) override;

private:
    juce::PopupMenu createMenu (int x) override;

    void setMode (PlayMode newMode);
    bool isMixed() const;
    void drawMode (juce::Graphics&) const;
    juce::PopupMenu createModeMenu (PlayMode first);

    PlayMode mode = PlayMode::forwards;
    std::unique_ptr<juce::Drawable> icon; // null for a stored mode that has no name
    juce::Colour iconColour;
};
} // namespace zv
