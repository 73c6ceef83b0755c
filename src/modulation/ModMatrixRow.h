#pragma once

#include "modulation/DestinationChoice.h"
#include "modulation/ModStepChoice.h"
#include "uikit/controls/ScrubbableInput.h"

#include <array>

namespace zv
{
/** One row of the modulation matrix: the source, destination, step, range and depth of a route. Message thread. */
class ModMatrixRow : public juce::Component
{
public:
    explicit ModMatrixRow (Controller& controller);
    ~ModMatrixRow() override;

    /** Shows the route at that position, with the inputs that its destination has. */
    void update (int routeIndex);

    void mouseMove (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    struct InputSetup;
    using MenuAction = std::function<void (int route, int choice)>;

    void setUp (hwk::ScrubbableInput& input, const InputSetup& setup);
    void setStartOffsetMin (float value);
    void setStartOffsetMax (float value);
    std::array<hwk::ScrubbableInput*, 5> getInputs();
    void placeInput (hwk::ScrubbableInput& input, juce::Rectangle<int>& space);
    int scaled (int length) const { return (int) (length * controller.getUIScale()); }
    bool isInSourceZone (const juce::MouseEvent&) const;

    void showSourceChoiceMenu();
    void showDestinationChoiceMenu();
    void showStepChoiceMenu();
    void showMenu (juce::PopupMenu menu, juce::Component& target, MenuAction action);

    Controller& controller;
    ModulationState& routes;
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();

    DestinationChoice destinationChoice { controller };
    ModStepChoice stepChoice { controller };
    hwk::ScrubbableInput pitchMin { false, 0, false }, pitchMax { false, 0, false };
    hwk::ScrubbableInput startOffsetMin { false, 0, false }, startOffsetMax { false, 0, false };
    hwk::ScrubbableInput depth { false, 0, false };

    int route = -1;
    juce::uint32 orderVersion = 0; // under which `route` names the route on show
    bool isPausingUndo = false;
};
} // namespace zv
