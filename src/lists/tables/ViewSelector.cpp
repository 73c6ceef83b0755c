/*
 * Shows the name of the visible list, and changes it through the controller by a menu or a swipe.
 * The selector keeps no copy of the current list: it reads the controller when painting or
 * stepping, and repaints on the controller's change message. A press becomes a swipe once
 * lastStepX is set, and that decides on release whether the menu opens.
 */
#include "lists/tables/ViewSelector.h"

#include "uikit/MenuOptions.h"
#include "uikit/WhileAlive.h"
#include "uikit/look/Fonts.h"

namespace zv
{
namespace
{
struct Tab
{
    const char* name;
    float connectorReach; // from the indicator strips back to the end of the name
};

// Indexed by the value of ListTab, so the order must match that enum.
constexpr Tab tabs[numLists] {
    { "Samples", 12.0f }, { "Amplitude", 0.0f }, { "Pitch", 38.0f }, { "Filter", 37.0f }, { "Effects", 28.0f }
};

constexpr int pixelsPerStep = 10;
constexpr float stripWidth = 5.0f; // of each list's indicator, which lie below the selector's right end
} // namespace

ViewSelector::ViewSelector (Controller& controllerToUse) : controller (controllerToUse)
{
    // The arrow is drawn brighter under the mouse, which needs a repaint on entering and leaving.
    setRepaintsOnMouseActivity (true);
    controller.addChangeListener (this);
}

ViewSelector::~ViewSelector()
{
    controller.removeChangeListener (this);
}

void ViewSelector::paint (juce::Graphics& g)
{
    if (const auto tab = (int) controller.getVisibleList(); juce::isPositiveAndBelow (tab, numLists))
        paintName (g, tab);

    const auto middle = (float) getHeight() * 0.5f;
    const auto thickness = 2.5f * (float) controller.getUIScale();

    g.setColour (layout->getSkinColour ("ColourWhite").withAlpha (isMouseOver() ? 1.0f : 0.7f));
    g.drawLine (0.0f, middle - 1.5f, 3.0f, middle + 1.5f, thickness);
    g.drawLine (3.0f, middle + 1.5f, 6.0f, middle - 1.5f, thickness);
}

void ViewSelector::paintName (juce::Graphics& g, int tab) const
{
    const auto scale = (float) controller.getUIScale();
    const auto height = (float) getHeight();
    // At scale 1 and a width of 200, five strips of 5 pixels start at 175. The line for tab 2 then
    // comes down at 187.5, the middle of the third strip.
    const auto stripsLeft = std::max (0.0f, (float) getWidth() - stripWidth * numLists * scale);
    const auto colour = layout->getSkinColour ("ColourWhite");

    g.setColour (colour);
    g.setFont (hwk::Fonts::regular().withHeight (20.0f * scale));
    g.drawText (tabs[tab].name, (int) (15.0f * scale), 0, (int) stripsLeft, getHeight(),
                juce::Justification::centredLeft);

    // A line from the name down to that list's indicator.
    const auto corner =
        juce::Point (stripsLeft + stripWidth * ((float) tab + 0.5f) * scale, height * 0.5f + 2.0f * scale);

    g.setColour (colour.withAlpha (0.6f));
    g.drawLine ({ corner.withX (stripsLeft - tabs[tab].connectorReach * scale), corner }, 2.0f * scale);
    g.drawLine ({ corner, corner.withY (height) }, 2.0f * scale);
}

void ViewSelector::mouseDown (const juce::MouseEvent&)
{
    pressed = true;
    lastStepX.reset();
}

void ViewSelector::mouseDrag (const juce::MouseEvent& event)
{
    const auto x = event.getScreenX();

    if (! lastStepX)
    {
        // The first real movement just sets the reference point; it does not change the list yet.
        if (event.getDistanceFromDragStart() > 1)
            lastStepX = x;
    }
    else if (std::abs (x - *lastStepX) > pixelsPerStep)
    {
        // One event moves by one list at most, however far the pointer jumped. From a reference of
        // 100, 110 does nothing, while 111 steps forward and becomes the new reference. The clamps
        // stop at the first and last list without wrapping round.
        const auto tab = std::clamp ((int) controller.getVisibleList(), 0, numLists - 1);
        controller.setVisibleList (ListTab (std::clamp (tab + (x > *lastStepX ? 1 : -1), 0, numLists - 1)));
        lastStepX = x;
    }
}

void ViewSelector::mouseUp (const juce::MouseEvent& event)
{
    // The event of a release still names the button that was let go. A left release opens the menu
    // if no swipe began, a right one even after a swipe.
    if (std::exchange (pressed, false)
        && (event.mods.isRightButtonDown() || (event.mods.isLeftButtonDown() && ! lastStepX)))
        showMenu();
}

void ViewSelector::showMenu()
{
    juce::PopupMenu menu;

    for (int tab = 0; tab < numLists; ++tab)
        menu.addItem (tabs[tab].name,
                      hwk::whileAlive (*this, [this, tab] { controller.setVisibleList (ListTab (tab)); }));

    menu.showMenuAsync (hwk::makeDropdownMenuOptions (*this));
}
} // namespace zv
