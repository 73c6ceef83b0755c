/*
 * Shows and edits one modulation route in a row the table may reuse for another. The row remembers
 * a position and the order version it last saw, while the values themselves live in
 * ModulationState. setUp() ties the number fields to getters and setters there, update() decides
 * which fields the route needs, and resized() packs them from left to right. Menu choices arrive
 * later through showMenu(), which drops them if the order of the routes has changed meanwhile.
 */
#include "modulation/ModMatrixRow.h"

#include "model/Units.h"

namespace zv
{
namespace
{
// The gap kept between the earliest and the latest start when one is moved onto or past the other.
constexpr float smallestStartOffsetRange = 0.01f;

juce::String semitoneText (float value)
{
    return fixedText (value, 2);
}

juce::String percentText (float value)
{
    return fixedText (value * 100.0, 1) + "%";
}

juce::String signedPercentText (float value)
{
    return plusSign (value) + percentText (value);
}
} // namespace

// What distinguishes one number field from another. Pointers to members let setUp() serve both
// ends of the ranges and the depth; typedPerUnit divides typed text, so 50 typed into a percentage
// field is stored as 0.5.
struct ModMatrixRow::InputSetup
{
    const char* name;
    float minimum, maximum, defaultValue, pixelsPerUnit;
    juce::String (*toText) (float);
    float typedPerUnit;
    float (ModulationState::*read) (int) const;
    void (ModulationState::*write) (int, float);
};

ModMatrixRow::ModMatrixRow (Controller& editController)
    : controller (editController), routes (editController.getModulationState())
{
    using State = ModulationState;

    // The pitch and start offset fields share the route's one range, so they are two views of the
    // same pair of numbers in different units. update() shows the pair that fits the destination.
    setUp (pitchMin, { "Lowest pitch", -24.0f, 0.0f, -12.0f, 100.0f, semitoneText, 1.0f, &State::getRangeMin,
                       &State::setRangeMin });
    setUp (pitchMax, { "Highest pitch", 0.0f, 24.0f, 12.0f, 100.0f, semitoneText, 1.0f, &State::getRangeMax,
                       &State::setRangeMax });
    setUp (startOffsetMin, { "Earliest start", 0.0f, 0.99f, 0.0f, 100.0f, percentText, 100.0f, &State::getRangeMin,
                             &State::setRangeMin });
    setUp (startOffsetMax, { "Latest start", 0.01f, 1.0f, 1.0f, 100.0f, percentText, 100.0f, &State::getRangeMax,
                             &State::setRangeMax });
    setUp (depth,
           { "Depth", -1.0f, 1.0f, 0.0f, 500.0f, signedPercentText, 100.0f, &State::getDepth, &State::setDepth });

    // Has to come after setUp(), which would overwrite these with plain setters that don't keep
    // the two ends apart.
    startOffsetMin.setValue = [this] (float value) { setStartOffsetMin (value); };
    startOffsetMax.setValue = [this] (float value) { setStartOffsetMax (value); };

    destinationChoice.onClick = [this] { showDestinationChoiceMenu(); };
    stepChoice.onClick = [this] { showStepChoiceMenu(); };
    addChildComponent (destinationChoice);
    addChildComponent (stepChoice);
}

ModMatrixRow::~ModMatrixRow()
{
    // The route can be taken away under a drag, whose release then never arrives.
    if (isPausingUndo)
        controller.getUndo().paused = false;
}

void ModMatrixRow::setUp (hwk::ScrubbableInput& input, const InputSetup& setup)
{
    input.setName (setup.name);
    input.minimum = setup.minimum;
    input.maximum = setup.maximum;
    input.defaultValue = setup.defaultValue;
    input.pixelsPerUnit = setup.pixelsPerUnit;
    input.step = 0.01f;
    input.resetOnAltClick = true;

    // setup is copied because the caller's is a temporary, whereas route is read through this at
    // each call, so the field follows the row when it is reused.
    input.getValue = [this, setup] { return (routes.*setup.read) (route); };
    input.setValue = [this, setup] (float value) { (routes.*setup.write) (route, value); };
    input.valueToText = setup.toText;
    input.textToValue = [setup] (const juce::String& text) { return text.getFloatValue() / setup.typedPerUnit; };
    // The second flag records that this row did the pausing, so the destructor resumes undo only
    // for its own drag.
    input.onDragStart = [this] { controller.getUndo().paused = isPausingUndo = true; };
    input.onDragEnd = [this] { controller.getUndo().paused = isPausingUndo = false; };
    addChildComponent (input);
}

void ModMatrixRow::setStartOffsetMin (float value)
{
    const auto high = routes.getRangeMax (route);
    // With the latest start at 0.5, a value of 0.7 is stored as 0.49. Near the bottom the result
    // stops at 0.
    routes.setRangeMin (route, value < high ? value : std::max (0.0f, high - smallestStartOffsetRange));
}

void ModMatrixRow::setStartOffsetMax (float value)
{
    const auto low = routes.getRangeMin (route);
    // With the earliest start at 0.3, a value of 0.2 is stored as 0.31. Near the top the result
    // stops at 1.
    routes.setRangeMax (route, value > low ? value : std::min (1.0f, low + smallestStartOffsetRange));
}

std::array<hwk::ScrubbableInput*, 5> ModMatrixRow::getInputs()
{
    return { &pitchMin, &pitchMax, &startOffsetMin, &startOffsetMax, &depth };
}

void ModMatrixRow::update (int routeIndex)
{
    // The same position can belong to another route after a reordering, so the version is compared
    // too. Text being typed must not end up in a different route, but a refresh of the same one
    // leaves the editor open.
    const auto isAnotherRoute = routeIndex != route || routes.getOrderVersion() != orderVersion;
    route = routeIndex;
    orderVersion = routes.getOrderVersion();

    for (auto* input : getInputs())
    {
        if (isAnotherRoute)
            input->closeTextEditor();

        input->normalColour = layout->getSkinColour ("ColourWhite");
        input->hoverColour = layout->getSkinColour ("ColourWhiteHover");
        input->disabledColour = layout->getSkinColour ("ColourUILines");
    }

    const auto hasSource = routes.getSourceNumber (route) != SourceChoice::none;
    // Without a source the destination counts as missing, which hides everything but the source
    // label. A destination that isn't found hides the step and number fields as well.
    const auto* destination = hasSource ? findDestination (routes.getDestination (route)) : nullptr;
    const auto drives = [destination] (Slot slot) { return destination != nullptr && destination->slot == slot; };
    const auto isStep = destination != nullptr && destination->isStep();

    destinationChoice.setDestination (routes.getDestination (route));
    destinationChoice.setVisible (hasSource);
    stepChoice.setStep (isStep ? &controller.getListState (*destination->stepList) : nullptr,
                        routes.getDestStep (route));
    stepChoice.setVisible (isStep);
    pitchMin.setVisible (drives (Slot::pitch));
    pitchMax.setVisible (drives (Slot::pitch));
    startOffsetMin.setVisible (drives (Slot::startOffset));
    startOffsetMax.setVisible (drives (Slot::startOffset));
    depth.setVisible (destination != nullptr);

    // Showing or hiding a field moves those after it, though the row's own bounds may not have
    // changed and so wouldn't trigger a layout.
    resized();
    repaint();
}

void ModMatrixRow::resized()
{
    const auto gap = scaled (10);
    // The first 90 units are left to the source label.
    auto space = getLocalBounds().withTrimmedLeft (scaled (90));

    destinationChoice.setBounds (space.removeFromLeft (scaled (100)));
    space.removeFromLeft (gap);

    // The step choice takes up space only when shown, so the later fields close up to the left.
    if (stepChoice.isVisible())
    {
        stepChoice.setBounds (space.removeFromLeft (scaled (80)));
        space.removeFromLeft (gap);
    }

    // A destination has one slot, so at most one of these pairs is visible and the depth follows
    // straight after it.
    for (const auto& [low, high] : { std::pair (&pitchMin, &pitchMax), std::pair (&startOffsetMin, &startOffsetMax) })
    {
        if (low->isVisible())
        {
            placeInput (*low, space);
            placeInput (*high, space);
            space.removeFromLeft (gap);
        }
    }

    placeInput (depth, space);
}

void ModMatrixRow::placeInput (hwk::ScrubbableInput& input, juce::Rectangle<int>& space)
{
    // The field's text has one size, so the field is magnified to that of the names beside it.
    const auto magnification = RouteChoice::getRowFont (controller.getUIScale()).getHeight() / input.font.getHeight();
    // space is shrunk for the caller too, so the next field lands to the right of this one.
    const auto area = space.removeFromLeft (scaled (80)).withTrimmedTop (scaled (6));

    input.setBounds (area);
    // Magnifying about the field's top left corner leaves that corner where the layout put it.
    input.setTransform (
        juce::AffineTransform::scale (magnification, magnification, (float) area.getX(), (float) area.getY()));
    input.updateText();
}

void ModMatrixRow::paint (juce::Graphics& g)
{
    g.setColour (layout->getSkinColour ("ColourWhite"));
    g.setFont (RouteChoice::getRowFont (controller.getUIScale()));
    g.drawText (RouteMenus::getSourceLabel (routes.getSourceNumber (route)),
                getLocalBounds().withTrimmedLeft (scaled (10)), juce::Justification::centredLeft, true);
}

bool ModMatrixRow::isInSourceZone (const juce::MouseEvent& event) const
{
    // A row without a source reacts along its whole width. Otherwise the zone ends at 75 units,
    // short of the destination at 90.
    return routes.getSourceNumber (route) == SourceChoice::none || event.x < 75.0 * controller.getUIScale();
}

void ModMatrixRow::mouseMove (const juce::MouseEvent& event)
{
    setMouseCursor (isInSourceZone (event) ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor);
}

void ModMatrixRow::mouseUp (const juce::MouseEvent& event)
{
    if (event.mods.isLeftButtonDown() && isInSourceZone (event))
        showSourceChoiceMenu();
}

void ModMatrixRow::showSourceChoiceMenu()
{
    showMenu (RouteMenus::makeSourceMenu (routes.getSourceNumber (route)), *this,
              [this] (int edited, int choice)
              {
                  // Choosing no source deletes the route instead of leaving an empty one.
                  if (SourceChoice (choice) == SourceChoice::none)
                      routes.removeRow (edited);
                  else
                      routes.setSource (edited, SourceChoice (choice));
              });
}

void ModMatrixRow::showDestinationChoiceMenu()
{
    showMenu (RouteMenus::makeDestinationMenu (routes.getDestination (route)), *this,
              [this] (int edited, int id) { routes.setDestination (edited, id); });
}

void ModMatrixRow::showStepChoiceMenu()
{
    // The menu works with positions in the list, but the route stores the chosen step's id.
    if (const auto* list = stepChoice.getList())
        showMenu (RouteMenus::makeStepMenu (list->rowCount(), stepChoice.getRow()), stepChoice,
                  [this, list] (int edited, int row) { routes.setDestStep (edited, list->getRowId (row)); });
}

void ModMatrixRow::showMenu (juce::PopupMenu menu, juce::Component& target, MenuAction action)
{
    // While the menu is open the row can be deleted or reused, and its position can pass to another route.
    menu.showMenuAsync (RouteMenus::makeOptions (target),
                        [row = SafePointer (this), edited = route, version = orderVersion, action] (int result)
                        {
                            if (row == nullptr || result < RouteMenus::firstItemId)
                                return;

                            // Taken before the version is compared and held through the edit, so
                            // the check and the change happen under the same lock.
                            const juce::ScopedLock lock (row->controller.getDocumentLock());

                            if (row->routes.getOrderVersion() == version)
                                action (edited, result - RouteMenus::firstItemId);
                        });
}
} // namespace zv
