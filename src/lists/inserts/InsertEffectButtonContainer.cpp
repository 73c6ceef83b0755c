/*
 * Writes the chosen insert type to the single selected sample row, then opens or closes the insert
 * panel to match.
 */
#include "lists/inserts/InsertEffectButtonContainer.h"

namespace zv
{
InsertEffectButtonContainer::InsertEffectButtonContainer (Controller& editController) : controller (editController)
{
    for (auto* button : buttons)
    {
        addAndMakeVisible (button);
        button->onClick = [this, type = button->getType()] { choose (type); };
    }
}

void InsertEffectButtonContainer::resized()
{
    auto spareWidth = getWidth();

    for (const auto* button : buttons)
        spareWidth -= button->getLabelWidth();

    // Each button gets its label's width plus an equal share of the rest: 300 pixels with labels
    // of 180 leave 20 each. In a narrow strip the share is negative, hence the lower limit of 0
    // below.
    const auto padding = spareWidth / (int) buttons.size();
    auto area = getLocalBounds();

    for (auto* button : buttons)
        button->setBounds (area.removeFromLeft (std::max (0, button->getLabelWidth() + padding)));
}

void InsertEffectButtonContainer::choose (InsertType type)
{
    const auto row = controller.getSingleSelectedRow (ListType::sample);

    if (row == -1)
        return;

    controller.getSampleListState().setInsertType (row, type);

    if (type == InsertType::none)
    {
        controller.hideInsertPanel();
    }
    else
    {
        controller.updateInsertPanel (row);
        controller.sendChangeMessage();
    }
}
} // namespace zv
