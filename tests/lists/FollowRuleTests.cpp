/*
 * Drives the follow rule dropdown through its menus and checks what reaches the pitch list's
 * state. A dropdown can belong to a table row, to the selected rows, or to the list itself, and
 * the tests cover how far a choice reaches in each case, with and without ctrl. Most steps go
 * through open(), which clicks on a part of the dropdown, followed by a choice from the menu that
 * appears.
 */
#include "lists/ShownList.h"
#include "lists/cells/FollowRuleDropdown.h"

namespace zv::test
{
namespace
{
using enum FollowRule;
using Ids = std::set<int>;

// Places to click inside a dropdown: the rule's name, then its first and second parameter.
constexpr int nameX = 30, firstX = 105, secondX = 145;

/** Four pitch rows with their dropdowns, and below them one without a row, as the window and the row editors have. */
struct FollowRules : testing::Test, ShownList<PitchList>
{
    // The state stores step ids and the menus show row numbers. The four rows have the ids 50,
    // 101, 152 and 203, so choosing "3" stores 152.
    FollowRules() : ShownList (4)
    {
        list.addAndMakeVisible (unbound);
        unbound.setBounds (400, 250, 200, 30);
    }

    void open (int row, int x)
    {
        // Earlier changes have to reach the table before a cell is looked up, and the dropdown
        // without a row is told to read the selection again. Row -1 stands for that dropdown.
        deliverMessages();
        unbound.showRow (-1);
        click ({ row == -1 ? unbound : cell (row, "Follow rule"), x, 15 });
    }

    void choose (int row, int x, const std::string& text)
    {
        open (row, x);
        chooseFromMenu (text);
    }

    void setRules (const std::vector<FollowRule>& newRules)
    {
        // Rows beyond the end of the given rules keep theirs.
        for (size_t row = 0; row < newRules.size(); ++row)
            state.setFollowRule ((int) row, newRules[row]);
    }

    std::vector<FollowRule> rules() const { return each (&ListStateBase::getFollowRule); }
    std::vector<Ids> choices() const { return each (&ListStateBase::getRandomChoices); }

    FollowRuleDropdown unbound { controller, ListType::pitch };
};

TEST_F (FollowRules, TheRuleMenuOfARowSetsThatRow)
{
    open (1, nameX);
    EXPECT_EQ (menuTexts(), (Texts { "Next", "Previous", "Jump to", "Repeat", "Random" }));
    EXPECT_EQ (tickedMenuTexts(), Texts { "Next" });
    EXPECT_EQ (disabledMenuTexts(), Texts { "Next" });
    chooseFromSubMenu ({ "Random" }, "Choice (all but this)");
    // Row 1 has the id 101, the one missing from its choices.
    EXPECT_EQ (choices(), (std::vector<Ids> { {}, { 50, 152, 203 }, {}, {} }));

    open (1, nameX);
    EXPECT_EQ (tickedMenuTexts(), Texts { "Random" });
    // With random choice already set, the submenu no longer offers "all but this".
    EXPECT_EQ (menuTexts ({ "Random" }), (Texts { "Range", "Choice" }));
    EXPECT_EQ (disabledMenuTexts ({ "Random" }), Texts { "Choice" });
    chooseFromSubMenu ({ "Random" }, "Range");

    choose (0, nameX, "Previous");
    choose (2, nameX, "Jump to");
    choose (3, nameX, "Repeat");
    EXPECT_EQ (rules(), (std::vector { previous, randomRange, jump, repeat }));

    open (0, firstX);
    EXPECT_FALSE (isMenuOpen()) << "a rule without a parameter";
}

TEST_F (FollowRules, CtrlReachesSeveralSelectedRowsOrElseAll)
{
    // A single selected row does not count as a group, so ctrl reaches all four rows. With two
    // selected, further down, it reaches just those.
    select ({ 1 });
    open (0, nameX);
    chooseWithCtrl ({}, "Jump to");
    open (0, firstX);
    chooseWithCtrl ({}, "3");
    EXPECT_EQ (each (&ListStateBase::getStepChoice), (std::vector { 152, 152, 152, 152 }));

    select ({ 1, 3 });
    open (0, nameX);
    chooseWithCtrl ({}, "Previous");
    EXPECT_EQ (rules(), (std::vector { jump, previous, jump, previous }));

    open (1, nameX);
    chooseWithCtrl ({ "Random" }, "Choice");
    open (1, firstX);
    chooseWithCtrl ({}, "1");
    // The dropdown without a row needs no ctrl to reach both selected rows. It adds 152 to the 50
    // chosen before.
    choose (-1, firstX, "3");
    EXPECT_EQ (choices(), (std::vector<Ids> { {}, { 50, 152 }, {}, { 50, 152 } }));
}

TEST_F (FollowRules, AllButThisLeavesTheChoicesOfUnselectedRows)
{
    state.setFollowRule (0, randomChoice);
    state.setRandomChoices (0, { 101 });
    select ({ 1, 2 });

    open (1, nameX);
    chooseWithCtrl ({ "Random" }, "Choice (all but this)");
    EXPECT_EQ (rules(), (std::vector { randomChoice, randomChoice, randomChoice, next }));
    // "This" is meant per row: row 1 leaves out 101 and row 2 leaves out 152. Row 0 had the same
    // rule already but is not selected, so it keeps its own choice.
    EXPECT_EQ (choices(), (std::vector<Ids> { { 101 }, { 50, 152, 203 }, { 50, 101, 203 }, {} }));
}

TEST_F (FollowRules, ARangeEndsAfterItsStart)
{
    setRules ({ randomRange });

    open (0, secondX);
    // The end can be picked only from steps after the start, which is the first one here.
    EXPECT_EQ (menuTexts(), (Texts { "2", "3", "4" }));
    chooseFromMenu ("2");
    choose (0, firstX, "2");
    // Moving the start onto the end leaves both at 101. Moving it past the end, to 152, takes the
    // end along to the following step, 203.
    EXPECT_EQ (state.getRandomRange (0), std::pair (101, 101));

    choose (0, firstX, "3");
    EXPECT_EQ (state.getRandomRange (0), std::pair (152, 203));
}

TEST_F (FollowRules, ChoicesAreToggledCopiedAndPasted)
{
    setRules ({ randomChoice, randomChoice });
    const auto tooltip = [&] { return dynamic_cast<juce::TooltipClient&> (cell (0, "Follow rule")).getTooltip(); };

    open (0, secondX);
    EXPECT_EQ (tooltip(), "<choose>");
    // Nothing has been copied yet, so there is nothing to paste.
    EXPECT_EQ (disabledMenuTexts(), Texts { "Paste choices" });
    chooseFromMenu ("All but this");

    open (0, firstX);
    EXPECT_EQ (tickedMenuTexts(), (Texts { "2", "3", "4" }));
    // A choice toggles: "3" was ticked and goes, "1" was not and comes.
    chooseFromMenu ("3");
    choose (0, firstX, "1");
    EXPECT_EQ (tooltip(), "1, 2, 4");

    choose (0, firstX, "Copy choices");
    choose (1, firstX, "Paste choices");
    // Pasting copies the set as it is, so row 1 now holds its own id, 101, as well.
    EXPECT_EQ (choices(), (std::vector<Ids> { { 50, 101, 203 }, { 50, 101, 203 }, {}, {} }));
}

TEST_F (FollowRules, ARepeatCountIgnoresCtrl)
{
    setRules ({ repeat, repeat });

    open (0, secondX);
    EXPECT_EQ (menuTexts().size(), 16u);
    EXPECT_EQ (disabledMenuTexts(), Texts { "1" });
    chooseWithCtrl ({}, "16");
    // Row 1 repeats too, but ctrl does not carry the count over to it.
    EXPECT_EQ (each (&ListStateBase::getStepRepeat), (std::vector { 16, 1, 1, 1 }));
}

TEST_F (FollowRules, AtListLevelItSetsWhereTheListStarts)
{
    // The dropdown now edits the list itself, which the state addresses as row -1. Neither the
    // selection nor ctrl makes it touch a row, as the last check shows.
    unbound.listLevel = true;
    select ({ 0, 1 });

    open (-1, nameX);
    EXPECT_EQ (menuTexts(), (Texts { "Next", "Start at", "Random" }));
    EXPECT_EQ (menuTexts ({ "Random" }), (Texts { "Range", "Choice" }));
    chooseFromMenu ("Start at");

    open (-1, firstX);
    chooseWithCtrl ({}, "3");
    EXPECT_EQ (state.getFollowRule (-1), jump);
    EXPECT_EQ (state.getStepChoice (-1), 152);

    open (-1, nameX);
    chooseFromSubMenu ({ "Random" }, "Choice");
    open (-1, firstX);
    EXPECT_EQ (menuTexts(), (Texts { "1", "2", "3", "4" }));
    chooseFromMenu ("2");
    EXPECT_EQ (state.getRandomChoices (-1), Ids { 101 });
    EXPECT_EQ (rules(), (std::vector { next, next, next, next }));
}

TEST_F (FollowRules, WithoutARowItEditsTheSelectedRows)
{
    setRules ({ next, repeat, next, previous });
    state.setStepRepeat (1, 5);
    select ({ 1, 3 });

    open (-1, nameX);
    EXPECT_EQ (disabledMenuTexts(), Texts()) << "rows that differ can be given any rule";
    chooseFromMenu ("Repeat");
    choose (-1, firstX, "4");
    EXPECT_EQ (each (&ListStateBase::getStepRepeat), (std::vector { 1, 4, 1, 4 }));

    open (-1, firstX);
    // Both rows now agree on 4, so that entry is disabled, unlike the rules above while they
    // differed.
    EXPECT_EQ (disabledMenuTexts(), Texts { "4" });
    dismissMenu();

    open (-1, nameX);
    EXPECT_EQ (tickedMenuTexts(), Texts { "Repeat" });
    chooseFromSubMenu ({ "Random" }, "Range");
    // Only row 1 is given this range. The menu follows it and offers the steps after 101, and the
    // choice then writes the whole pair to row 3 too, start included.
    state.setRandomRange (1, { 101, 203 });

    open (-1, secondX);
    EXPECT_EQ (menuTexts(), (Texts { "3", "4" }));
    chooseFromMenu ("3");
    EXPECT_EQ (each (&ListStateBase::getRandomRange),
               (std::vector<std::pair<int, int>> { { 0, 0 }, { 101, 152 }, { 0, 0 }, { 101, 152 } }));
    // The list's own range stays untouched, as this dropdown is not at list level.
    EXPECT_EQ (state.getRandomRange (-1), std::pair (0, 0));
}

TEST_F (FollowRules, AnOpenMenuOutlivesTheReuseOrDeletionOfItsCell)
{
    open (3, nameX);
    state.removeRow (0); // the last row's cells are deleted
    deliverMessages();
    chooseFromMenu ("Previous");
    // The menu's row is gone, so the choice must not land on another one.
    EXPECT_EQ (rules(), (std::vector { next, next, next }));

    document.fillList (ListType::pitch, 64);
    open (0, nameX);
    table.scrollToEnsureRowIsOnscreen (63); // the first row's cells now show another
    chooseFromMenu ("Previous");

    const auto after = rules();
    // The choice belongs to the row the menu was opened on, not to the one its cell shows now. The
    // count proves that no second row was changed.
    EXPECT_EQ (after[0], previous);
    EXPECT_EQ (std::ranges::count (after, previous), 1);
}
} // namespace
} // namespace zv::test
