/*
 * Shows which row follows, as a rule with its parameters, and offers menus to change either.
 * showRow() loads the rule, which decides what paint() draws beside the name and which menu
 * createMenu() builds; the parameters are fetched afresh when needed. Hovering and clicking share
 * getZoneAt(). A chosen item ends in one of the choose methods, which write to one row's state or
 * to many rows through the controller, and leave the rule held here to setRule(). Rows are stored
 * by ID but shown by position, counted from 1.
 */
#include "lists/cells/FollowRuleDropdown.h"

namespace zv
{
namespace
{
constexpr int maxRepeats = 16;

// Position 0 means that there is no row to show.
juce::String positionText (int position)
{
    return position == 0 ? "-" : juce::String (position);
}

template <typename Positions>
juce::String listPositions (const Positions& positions)
{
    juce::StringArray texts;

    for (const auto position : positions)
        texts.add (juce::String (position));

    return texts.isEmpty() ? "<choose>" : texts.joinIntoString (", ");
}
} // namespace

FollowRuleDropdown::FollowRuleDropdown (Controller& controllerToUse, ListType list)
    : RowDropdown (controllerToUse, list)
{
}

void FollowRuleDropdown::showRow (int newRow)
{
    // The base class goes first, because setRule() may build a tooltip from getChoices(), which
    // depends on getRow().
    RowDropdown::showRow (newRow);
    setRule (isMultiSelection() ? controller.getSelectionFollowRule (listType) : getState().getFollowRule (newRow));
}

void FollowRuleDropdown::setRule (FollowRule newRule)
{
    rule = newRule;
    setTooltip (rule == FollowRule::randomChoice ? getChosenRowsTooltip() : juce::String());
}

int FollowRuleDropdown::getJumpPosition() const
{
    return isMultiSelection() ? controller.getSelectionStepChoicePosition (listType)
                              : positionOf (getState().getStepChoice (getRow()));
}

std::pair<int, int> FollowRuleDropdown::getRange() const
{
    // The controller is not asked for a common range here: with several rows selected, the range
    // of the shown row stands in for them. The range menu starts from it, although
    // paintParameter() then draws dashes.
    return getState().getRandomRange (isMultiSelection() ? getShownRow() : getRow());
}

std::set<int> FollowRuleDropdown::getChoices() const
{
    return isMultiSelection() ? controller.getSelectionRandomChoices (listType)
                              : getState().getRandomChoices (getRow());
}

int FollowRuleDropdown::getRepeatCount() const
{
    return isMultiSelection() ? controller.getSelectionStepRepeat (listType) : getState().getStepRepeat (getRow());
}

FollowRuleDropdown::Zone FollowRuleDropdown::getZoneAt (int x) const
{
    // The limits are in unscaled units: 79 is still the name, 80 to 129 the first parameter, and
    // 130 onwards the second. They have to fit the places where paint() and paintParameter() draw.
    if ((float) x < scaled (80.0f))
        return Zone::name;

    return (float) x < scaled (130.0f) ? Zone::firstParameter : Zone::secondParameter;
}

void FollowRuleDropdown::mouseMove (const juce::MouseEvent& event)
{
    // Repaints only when the pointer crosses into another zone, not on every move.
    if (const auto zone = getZoneAt (event.x); std::exchange (hoveredZone, zone) != zone)
        repaint();
}

void FollowRuleDropdown::mouseExit (const juce::MouseEvent&)
{
    hoveredZone = Zone::none;
}

//==============================================================================
void FollowRuleDropdown::paint (juce::Graphics& g)
{
    drawUnboundBox (g, scaled (85.0f));
    setTextStyle (g, 15.0f);

    // Without a common rule there is no telling which parameters to show, so the mixed text
    // replaces both.
    if (areRulesMixed())
    {
        g.drawText (mixedText, getLocalBounds().withTrimmedLeft (15), juce::Justification::centredLeft);
    }
    else
    {
        drawTextFrom (g, getRuleName (rule), 10.0f);
        paintParameter (g);
    }

    drawChevron (g, 67.0f, hoveredZone == Zone::name);
}

void FollowRuleDropdown::paintParameter (juce::Graphics& g) const
{
    const auto multi = isMultiSelection();
    const auto overFirst = hoveredZone == Zone::firstParameter;
    const auto overSecond = hoveredZone == Zone::secondParameter;

    const auto draw = [&] (const juce::String& text, bool hovered, float x = 100.0f)
    {
        g.setColour (getTextColour (hovered));
        drawTextFrom (g, text, x);
    };

    switch (rule)
    {
        case FollowRule::jump:
        {
            // Several rows show a target only if they share it.
            const auto mixed = multi && ! controller.selectionHasSameStepChoice (listType);
            draw (mixed ? mixedText : positionText (getJumpPosition()), overFirst);
            break;
        }
        case FollowRule::randomRange:
        {
            const auto range = getRange();
            // Several selected rows show dashes for both ends, even if their ranges agree.
            draw (multi ? "-" : positionText (positionOf (range.first)), overFirst);
            draw (multi ? "-" : positionText (positionOf (range.second)), overSecond, 140.0f);
            break;
        }
        case FollowRule::randomChoice:
        {
            const auto mixed = multi && ! controller.selectionHasSameRandomChoices (listType);
            // The list of rows is one parameter that can run across both zones, so either of them
            // highlights it. The same goes for the repeat count.
            draw (mixed ? mixedText : getChosenRowsText(), overFirst || overSecond);
            break;
        }
        case FollowRule::repeat: draw (juce::String (getRepeatCount()) + " times", overFirst || overSecond); break;

        case FollowRule::next:
        case FollowRule::previous: break;
    }
}

const char* FollowRuleDropdown::getRuleName (FollowRule named) const
{
    switch (named)
    {
        case FollowRule::next: return "Next";
        case FollowRule::previous: return "Previous";
        // At list level there is no row to jump from, so the same rule names the starting point.
        case FollowRule::jump: return listLevel ? "Start at" : "Jump to";
        case FollowRule::randomRange:
        case FollowRule::randomChoice: return "Random";
        case FollowRule::repeat: return "Repeat";
    }

    // Reached only by a value outside the enumeration, as each named rule returns above.
    return "";
}

juce::String FollowRuleDropdown::getChosenRowsText() const
{
    // IDs need not follow the order of the rows, so the positions are sorted again: IDs 3 and 7 at
    // positions 5 and 2 read "2, 5".
    std::set<int> positions;

    for (const auto rowId : getChoices())
        positions.insert (positionOf (rowId));

    // Position 0 is no row, and would otherwise be listed as a number. If nothing else is left,
    // the text becomes "<choose>".
    positions.erase (0);
    return listPositions (positions);
}

juce::String FollowRuleDropdown::getChosenRowsTooltip() const
{
    std::vector<int> positions;

    for (const auto rowId : getChoices())
        positions.push_back (positionOf (rowId));

    return listPositions (positions);
}

//==============================================================================
juce::PopupMenu FollowRuleDropdown::createMenu (int x)
{
    const auto zone = getZoneAt (x);

    if (zone == Zone::name)
        return createFollowRuleMenu();

    // A jump has one parameter, so a click in the second zone falls through to the empty menu at
    // the end, as do parameter clicks for next and previous.
    if (rule == FollowRule::jump && zone == Zone::firstParameter)
        return createRowsMenu (0, {}, [this] (int menuRow, int rowId) { chooseJumpTarget (menuRow, rowId); });

    if (rule == FollowRule::randomRange)
        return createRandomRangeMenu (zone);

    if (rule == FollowRule::randomChoice)
        return createRandomChoiceMenu();

    return rule == FollowRule::repeat ? createRepeatMenu() : juce::PopupMenu();
}

juce::PopupMenu FollowRuleDropdown::createFollowRuleMenu()
{
    // The current rule is ticked and disabled. Where canBeCurrent is false, neither happens and
    // every rule stays open to choice, so that differing rows can be brought to the same one.
    const auto addRule = [&] (juce::PopupMenu& target, const char* text, FollowRule choice, bool canBeCurrent)
    {
        const auto current = canBeCurrent && choice == rule;
        target.addItem (text, ! current, current,
                        onRow ([this, choice] (int menuRow) { chooseRule (menuRow, choice); }));
    };

    juce::PopupMenu menu, randomMenu;
    const auto isRandom = rule == FollowRule::randomRange || rule == FollowRule::randomChoice;

    // At list level only next and jump are offered here; the random rules follow in their own
    // submenu.
    for (const auto choice : { FollowRule::next, FollowRule::previous, FollowRule::jump, FollowRule::repeat })
        if (! listLevel || choice == FollowRule::next || choice == FollowRule::jump)
            addRule (menu, getRuleName (choice), choice, ! areRulesMixed());

    addRule (randomMenu, "Range", FollowRule::randomRange, ! isMultiSelection());
    addRule (randomMenu, "Choice", FollowRule::randomChoice, ! isMultiSelection());

    // "This" needs a single row, and -1 is none. Under a random choice, createRandomChoiceMenu()
    // offers the same under its own name.
    if (! isRandom && getRow() != -1)
        randomMenu.addItem ("Choice (all but this)", onRow ([this] (int menuRow) { chooseAllButThis (menuRow); }));

    menu.addSubMenu ("Random", randomMenu, true, nullptr, isRandom && ! isMultiSelection());
    return menu;
}

juce::PopupMenu FollowRuleDropdown::createRandomRangeMenu (Zone zone)
{
    const auto range = getRange();
    const auto isStart = zone == Zone::firstParameter;

    // Both ends are always written together. The end that was not chosen comes from the range as
    // it stood when the menu opened.
    const auto choose = [this, range, isStart] (int menuRow, int rowId)
    { chooseRange (menuRow, isStart ? withRangeStart (range, rowId) : std::pair (range.first, rowId)); };

    // createRowsMenu() takes an index from 0, while positions count from 1, so the start's
    // position is the index of the row after it. With the start at position 3, the menu for the
    // end begins at row 4; with the start on the last row it is empty.
    return createRowsMenu (isStart ? 0 : positionOf (range.first), {}, choose);
}

juce::PopupMenu FollowRuleDropdown::createRandomChoiceMenu()
{
    const auto choices = getChoices();

    // Every item holds a copy of this, so the set is shared between them.
    const auto toggle = [this, shared = std::make_shared<const std::set<int>> (choices)] (int menuRow, int rowId)
    {
        auto toggled = *shared;

        // erase() returns 0 if the row was not among the choices, and then it is added. From IDs 4
        // and 9, choosing 9 leaves 4, while choosing 6 gives 4, 6 and 9.
        if (toggled.erase (rowId) == 0)
            toggled.insert (rowId);

        chooseRows (menuRow, toggled);
    };

    auto menu = createRowsMenu (0, choices, toggle);

    // These items start from one particular row, so they are left out when there is none.
    if (getRow() != -1)
    {
        menu.addSeparator();
        menu.addItem ("All but this", onRow ([this] (int r) { chooseRows (r, getIdsOfRowsExcept (r)); }));
        menu.addItem ("Copy choices", onRow ([this] (int r) { controller.copyRandomChoices (r, listType); }));
        menu.addItem ("Paste choices", controller.hasCopiedChoices(), false,
                      onRow ([this] (int r) { controller.pasteRandomChoices (r, isCtrlHeld(), listType); }));
    }

    return menu;
}

juce::PopupMenu FollowRuleDropdown::createRepeatMenu()
{
    // Gathers the distinct counts of the selected rows. A count is ticked only if it is the sole
    // one: rows with 2 and 4 match no single count, so nothing is ticked and all 16 can be chosen.
    std::set<int> counts { getRepeatCount() };

    if (isMultiSelection())
        controller.forEachRow (listType, Controller::Scope::selected,
                               [&] (int r) { counts.insert (getState().getStepRepeat (r)); });

    juce::PopupMenu menu;

    for (int count = 1; count <= maxRepeats; ++count)
    {
        const auto current = counts == std::set { count };
        const auto choose = [this, count] (int menuRow) { chooseRepeatCount (menuRow, count); };

        menu.addItem (juce::String (count), ! current, current, onRow (choose));
    }

    return menu;
}

// Lists the rows from index first onwards. The label is the position, but the callback gets the
// ID: the row at index 2 reads "3". The callback is copied into every item, because the items are
// used after this call has returned.
juce::PopupMenu FollowRuleDropdown::createRowsMenu (int first, const std::set<int>& tickedIds,
                                                    const std::function<void (int, int)>& choose)
{
    juce::PopupMenu menu;

    for (int index = first; index < getState().rowCount(); ++index)
    {
        const auto rowId = getState().getRowId (index);
        menu.addItem (juce::String (index + 1), true, tickedIds.contains (rowId),
                      onRow ([choose, rowId] (int menuRow) { choose (menuRow, rowId); }));
    }

    return menu;
}

//==============================================================================
void FollowRuleDropdown::chooseRule (int menuRow, FollowRule choice)
{
    // Ctrl is read at the moment of choice, and sends the rule through the selection even if the
    // menu belongs to one row.
    if (reachesMany (menuRow) || isCtrlHeld())
        controller.setFollowRuleForSelection (choice, listType);
    else
        getState().setFollowRule (menuRow, choice);
}

void FollowRuleDropdown::chooseAllButThis (int menuRow)
{
    // The set is worked out anew for each row written, so that each leaves out itself: of four
    // rows, the one at index 1 gets the IDs at 0, 2 and 3.
    const auto write = [this] (int r)
    {
        getState().setFollowRule (r, FollowRule::randomChoice);
        getState().setRandomChoices (r, getIdsOfRowsExcept (r));
    };

    if (reachesMany (menuRow))
        controller.forEachRow (listType, Controller::Scope::selectedOrAll, write);
    else
        write (menuRow);
}

void FollowRuleDropdown::chooseJumpTarget (int menuRow, int rowId)
{
    if (reachesMany (menuRow))
        controller.setStepChoiceForSelection (rowId, listType);
    else
        getState().setStepChoice (menuRow, rowId);
}

void FollowRuleDropdown::chooseRange (int menuRow, std::pair<int, int> rowIds)
{
    if (reachesMany (menuRow))
        controller.setRandomRangeForSelection (rowIds, listType);
    else
        getState().setRandomRange (menuRow, rowIds);
}

void FollowRuleDropdown::chooseRows (int menuRow, const std::set<int>& rowIds)
{
    if (reachesMany (menuRow))
        controller.setRandomChoicesForSelection (rowIds, listType);
    else
        getState().setRandomChoices (menuRow, rowIds);
}

void FollowRuleDropdown::chooseRepeatCount (int menuRow, int count)
{
    const auto write = [this, count] (int r) { getState().setStepRepeat (r, count); };

    // Ctrl plays no part here.
    if (menuRow == -1 && ! listLevel)
        controller.forEachRow (listType, Controller::Scope::selected, write);
    else
        write (menuRow);
}

// Keeps the range from running backwards. In a list of eight with the range 2 to 3, a new start at
// position 5 lies past the end, so the end moves to 6. On the last row there is nothing further,
// and both ends become that row.
std::pair<int, int> FollowRuleDropdown::withRangeStart (std::pair<int, int> range, int rowId) const
{
    const auto& state = getState();
    const auto start = state.getIndexForRowId (rowId);

    if (start > state.getIndexForRowId (range.second))
        return { rowId, state.getRowId (std::min (start + 1, state.rowCount() - 1)) };

    return { rowId, range.second };
}

// An index that matches no row, such as -1, leaves nothing out. In a list of one row, leaving out
// that row gives an empty set.
std::set<int> FollowRuleDropdown::getIdsOfRowsExcept (int exceptRow) const
{
    std::set<int> rowIds;

    for (int index = 0; index < getState().rowCount(); ++index)
        if (index != exceptRow)
            rowIds.insert (getState().getRowId (index));

    return rowIds;
}
} // namespace zv
