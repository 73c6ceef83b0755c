/*
 * Drives the modulation matrix of an open editor with simulated clicks, menus, typing and drags,
 * then checks the outcome in the model, in the texts the controls show or in rendered sound.
 * MatrixTest joins a whole test instrument to the test case, and its helpers find controls afresh
 * at each use. Some tests change the model directly and others go through the editor, so that both
 * directions are covered. After a direct change to the routes, messages are delivered before the
 * editor is looked at again.
 */
#include "modulation/LFOControls.h"
#include "modulation/ModMatrixRow.h"
#include "support/AudioFiles.h"
#include "support/Menus.h"
#include "support/Messages.h"
#include "support/Scratch.h"
#include "support/TestInstrument.h"

#include <gtest/gtest.h>

namespace zv::test
{
namespace
{
struct MatrixTest : testing::Test, TestInstrument
{
    // Runs before each test body, so the matrix's controls are looked up only once this click has
    // been made.
    MatrixTest() { click (find<LFOSelect> (5)); }

    // Appends a route and fills it in through the model, bypassing the menus. Delivering the
    // messages at the end lets the list build its row, which row() and input() need to find.
    void addRoute (SourceChoice source, int destination)
    {
        routes.addRow();
        routes.setSource (routes.rowCount() - 1, source);
        routes.setDestination (routes.rowCount() - 1, destination);
        deliverMessages();
    }

    /** The list reuses its rows in any order, so they are told apart by where they lie. */
    ModMatrixRow& row (size_t position)
    {
        auto rows = findAll<ModMatrixRow> (editor());
        std::sort (rows.begin(), rows.end(), [] (auto* a, auto* b) { return a->getScreenY() < b->getScreenY(); });
        // at() throws for a position without a row, so a missing route ends the test instead of
        // reading past the end.
        return *rows.at (position);
    }

    // Looks in the topmost row, so a test that uses it keeps the route in question first.
    hwk::ScrubbableInput& input (size_t index) { return test::find<hwk::ScrubbableInput> (row (0), index); }
    // The spot matters: 20 pixels in opens the source menu, while a click 80 pixels in opens none.
    void openSourceMenu (size_t position) { click ({ row (position), 20, 10 }); }
    Spot belowTheRoutes() { return { find<ModMatrixEdit>(), 200, 170 }; }

    // Gives the texts as the user reads them, in the order the fields are found; empty when the
    // row shows no inputs, as for a route without a destination.
    Texts inputTexts()
    {
        Texts texts;

        for (auto* field : findAll<hwk::ScrubbableInput> (row (0)))
            texts.push_back (field->valueToText (field->getValue()).toStdString());

        return texts;
    }

    /** The left channel's share of the level of a fresh note. */
    float leftShareOfNote()
    {
        noteOn();
        const auto audio = render (4000);
        noteOff();
        // Lets the released note ring out, so that the next call does not measure its remains.
        render (24000);

        // Measures the second half of the 4000 frames, leaving out the onset.
        const auto left = audio.getRMSLevel (0, 2000, 2000), right = audio.getRMSLevel (1, 2000, 2000);
        // Silence would make the share 0 / 0, so a note that is too quiet is reported here.
        EXPECT_GT (left + right, 0.05f);
        return left / (left + right);
    }

    // The base classes are built before this member, and the constructor's body runs after it, so
    // the reference can be used from the first click on.
    ModulationState& routes = controller.getModulationState();
};

// Flattens a menu into item IDs and full paths, such as "Filter/Envelope/Step/Decay". A multimap
// keeps two items with the same ID apart, where a map would hide the duplicate.
void collectItems (const juce::PopupMenu& menu, const juce::String& path, std::multimap<int, juce::String>& items)
{
    for (juce::PopupMenu::MenuItemIterator entry (menu); entry.next();)
    {
        const auto& item = entry.getItem();

        if (item.subMenu != nullptr)
            collectItems (*item.subMenu, path + item.text + "/", items);
        else
            items.emplace (item.itemID, path + item.text + (item.isTicked ? " (ticked)" : ""));
    }
}
} // namespace

TEST_F (MatrixTest, ARouteMadeByHandChangesTheSoundUntilItIsRemoved)
{
    addSamples ({ writeWav ("tone.wav", 48000, [] (int frame) { return 0.5f * std::sin (0.1f * (float) frame); }) });
    controller.addRow (-1, ListType::amplitude);
    deliverMessages();
    // The level is even before there is a route; the later shares are judged against this.
    EXPECT_NEAR (leftShareOfNote(), 0.5f, 0.001f);

    click (find<AddButton>());
    click (row (0));
    // A new route has no source yet, so nothing is ticked.
    EXPECT_EQ (tickedMenuTexts(), Texts());
    chooseFromMenu ("Velocity");
    click (find<DestinationChoice>());
    chooseFromSubMenu ({ "Pan" }, "Step");
    EXPECT_EQ (find<DestinationChoice>().getText(), "Step pan");
    // A step destination also needs a step, and the dash shows that none is chosen.
    EXPECT_EQ (find<ModStepChoice>().getText(), "Step: -");

    click (find<ModStepChoice>());
    EXPECT_EQ (menuTexts(), (Texts { "1", "2" }));
    chooseFromMenu ("2");
    EXPECT_NEAR (leftShareOfNote(), 0.5f, 0.001f) << "a note starts on the first row";

    click (find<ModStepChoice>());
    EXPECT_EQ (tickedMenuTexts(), Texts { "2" });
    chooseFromMenu ("1");
    // The route now acts on the row the note starts on and pushes it almost wholly to the right.
    EXPECT_LT (leftShareOfNote(), 0.01f);

    enterText (input (0), "-100");
    // The opposite sign turns the same route round, and the note moves to the left.
    EXPECT_GT (leftShareOfNote(), 0.99f);

    openSourceMenu (0);
    EXPECT_EQ (tickedMenuTexts(), Texts { "Velocity" });
    chooseFromMenu ("Remove");
    EXPECT_EQ (routes.rowCount(), 0);
    EXPECT_NEAR (leftShareOfNote(), 0.5f, 0.001f);
}

TEST (RouteMenus, EveryDestinationIsInTheMenuOnce)
{
    std::multimap<int, juce::String> items;
    collectItems (RouteMenus::makeDestinationMenu (82), {}, items);
    // Together with the count of one for each of the 92 IDs below, this rules out missing, doubled
    // and stray items.
    ASSERT_EQ (items.size(), 92u);

    for (int id = 0; id <= 91; ++id)
    {
        // Item IDs lie 100 above the destination numbers: destination 46 is item 146.
        ASSERT_EQ (items.count (100 + id), 1u) << id;
        const auto path = items.find (100 + id)->second;

        // For 0 the && stops before findDestination, so its result is not dereferenced there.
        EXPECT_EQ (path.contains ("Step"), id != 0 && findDestination (id)->isStep()) << path;
        EXPECT_EQ (path.endsWith ("(ticked)"), id == 82);
        EXPECT_TRUE (RouteMenus::getDestinationLabel (id).isNotEmpty());
    }

    EXPECT_EQ (items.find (146)->second, "Filter/Envelope/Step/Decay");
    EXPECT_EQ (items.find (165)->second, "LFOs/LFO 3/Slew");
}

TEST_F (MatrixTest, MenusKeepTheirOrder)
{
    addRoute (SourceChoice::macro3, 0);
    click ({ row (0), 80, 10 });
    EXPECT_FALSE (isMenuOpen());

    openSourceMenu (0);
    EXPECT_EQ (menuTexts(), (Texts { "LFO 1", "LFO 2", "LFO 3", "LFO 4", "LFO 5", "Macro 1", "Macro 2", "Macro 3",
                                     "Macro 4", "Velocity", "Mod. Wheel", "Pitch Bend", "Remove" }));
    EXPECT_EQ (tickedMenuTexts(), Texts { "Macro 3" });
    dismissMenu();

    click (find<DestinationChoice>());
    EXPECT_EQ (menuTexts(), (Texts { "None", "Pitch", "Pan", "Amp. Envelope", "Filter", "Sample", "LFOs", "Delay",
                                     "Reverb", "Plate", "Insert Effects" }));
    EXPECT_EQ (menuTexts ({ "Filter" }), (Texts { "Global Filter", "Lane Cutoff", "Step Cutoff", "Lane Resonance",
                                                  "Step Resonance", "Envelope" }));
    dismissMenu();
    // Opening and dismissing the menus has neither added nor removed a route.
    EXPECT_EQ (routes.rowCount(), 1);
}

TEST_F (MatrixTest, InputsKeepToTheirRanges)
{
    addRoute (SourceChoice::lfo1, 1);
    EXPECT_EQ (inputTexts(), (Texts { "-12.00", "12.00", "+100.0%" }));
    enterText (input (0), "-30");
    enterText (input (1), "7");
    enterText (input (2), "-25");
    // -30 lies below the range and ends at its limit of -24, while 7 and -25 are taken as typed.
    EXPECT_EQ (inputTexts(), (Texts { "-24.00", "7.00", "-25.0%" }));

    routes.setDestination (0, noDestination);
    deliverMessages();
    EXPECT_EQ (inputTexts(), Texts());

    routes.setDestination (0, 72);
    deliverMessages();
    // The new destination shows values of its own; nothing typed for the first one is left.
    EXPECT_EQ (inputTexts(), (Texts { "0.0%", "100.0%", "0.0%" }));
    enterText (input (1), "40");
    drag (input (0), { 0, -120 });
    // The upward drag would carry the lower end past the upper one at 40, but it stops one percent
    // short.
    EXPECT_EQ (inputTexts(), (Texts { "39.0%", "40.0%", "0.0%" }));

    enterText (input (1), "5");
    // 5 would lie below the lower end, so the upper end stays at 40, one percent above 39.
    EXPECT_EQ (inputTexts()[1], "40.0%");
    click (input (1), mods::alt);
    // An Alt-click brings back the value the input had at first.
    EXPECT_EQ (inputTexts()[1], "100.0%");
}

TEST_F (MatrixTest, ADragSurvivesItsOwnRefreshesAndPausesUndo)
{
    addRoute (SourceChoice::lfo1, 3);
    press (input (0));
    moveBy ({ 0, 100 });
    // The second move comes after the first has already changed the route, so a refresh that broke
    // off the drag would lose these 100 pixels.
    moveBy ({ 0, 100 });
    EXPECT_TRUE (controller.getUndo().paused);
    release();

    EXPECT_FALSE (controller.getUndo().paused);
    // 200 pixels downwards take 200 / 500 = 0.4 off the starting depth of 1.
    EXPECT_NEAR (routes.getDepth (0), 0.6f, 0.005f); // 500 pixels a unit on the screen, however magnified
}

TEST_F (MatrixTest, RoutesAreAddedInThreeWaysAndTheButtonStopsAtTen)
{
    doubleClick (belowTheRoutes());
    EXPECT_EQ (routes.rowCount(), 1);
    rightClick (belowTheRoutes());
    chooseFromMenu ("Add modulation");
    EXPECT_EQ (routes.rowCount(), 2);

    // Two routes exist by now, so nine clicks would make eleven; the last one must do nothing.
    for (int clicks = 0; clicks < 9; ++clicks)
        click (find<AddButton>());

    EXPECT_EQ (routes.rowCount(), 10);
    // The tenth route, at index 9, has been brought into view near the bottom of the list.
    EXPECT_EQ (test::find<juce::TableListBox> (find<ModMatrixEdit>()).getRowContainingPosition (20, 180), 9);

    openSourceMenu (3);
    chooseFromMenu ("Remove");
    EXPECT_TRUE (find<AddButton>().isEnabled());
}

TEST_F (MatrixTest, TheStepFollowsItsRowThroughEditsOfTheList)
{
    auto& effects = controller.getEffectListState();
    effects.addRow (-1);
    addRoute (SourceChoice::lfo1, 90);
    click (find<ModStepChoice>());
    chooseFromMenu ("1");

    effects.addRow (0);
    // The new effect goes in above the chosen one, whose label moves from 1 to 2. Labels count
    // from one and the list's indices from zero, so removeRow (1) below removes just that effect.
    EXPECT_EQ (find<ModStepChoice>().getText(), "Step: 2");
    effects.removeRow (1);
    EXPECT_EQ (find<ModStepChoice>().getText(), "Step: -");
}

TEST_F (MatrixTest, AMenuWhoseRouteHasGoneChangesNothing)
{
    addRoute (SourceChoice::lfo1, 3);
    addRoute (SourceChoice::lfo2, 5);

    openSourceMenu (0);
    routes.removeRow (0);
    deliverMessages();
    // The second route has moved up to index 0, where the menu was opened. The choice must not
    // fall on it.
    chooseFromMenu ("Remove");
    ASSERT_EQ (routes.rowCount(), 1);
    EXPECT_EQ (find<DestinationChoice>().getText(), "Lane cutoff");

    openSourceMenu (0);
    closeEditor();
    // The menu may close a little after the editor, so this waits instead of checking at once.
    EXPECT_TRUE (waitUntil ([] { return ! isMenuOpen(); }));
    EXPECT_EQ (routes.getSourceNumber (0), SourceChoice::lfo2);
}
} // namespace zv::test
