/*
 * Puts whole lists in a window, plays mouse and keyboard input at them and checks the selection,
 * the row order and the controller's state. The typed tests run once for each of the five list
 * types, the plain ones on a single type. A row keeps its id when it moves, so an order such as
 * 101, 50, 152 tells which row went where. The pixel positions rely on rows 30 high under a header
 * of 35.
 */
#include "lists/ShownList.h"
#include "lists/cells/RowWidget.h"

namespace zv::test
{
namespace
{
using Ids = std::vector<int>;

template <typename List>
struct EveryList : testing::Test
{
};

using Lists = testing::Types<SampleList, AmplitudeList, FilterList, PitchList, EffectList>;
TYPED_TEST_SUITE (EveryList, Lists, );

TYPED_TEST (EveryList, ClicksBuildTheSelectionAndWriteNothing)
{
    ShownList<TypeParam> shown (6);
    const auto before = shown.document.getStateText();

    click (shown.at (3), mods::shift);
    EXPECT_EQ (shown.selected(), Rows()) << "a range needs an anchor";

    click (shown.at (0));
    click (shown.at (2), mods::ctrl);
    EXPECT_EQ (shown.selected(), (Rows { 0, 2 }));

    // The range runs from row 2, clicked last, and leaves row 0 selected.
    click (shown.at (4), mods::shift);
    EXPECT_EQ (shown.selected(), (Rows { 0, 2, 3, 4 }));

    click (shown.at (4), mods::ctrl);
    EXPECT_EQ (shown.selected(), (Rows { 0, 2, 3 }));

    rightClick (shown.at (5));
    dismissMenu();
    EXPECT_EQ (shown.selected(), (Rows { 0, 2, 3 }));

    doubleClick (shown.at (1));
    EXPECT_EQ (shown.selected(), (Rows { 1 }));

    shown.list.refreshSkin();
    takePicture (shown.list);
    EXPECT_EQ (shown.document.getStateText(), before);
}

TYPED_TEST (EveryList, DraggingMovesARowAndShiftCopiesIt)
{
    ShownList<TypeParam> shown (3);

    // A dropped row takes the index of the row it lands on, and the selection goes with it.
    shown.dragRow (shown.at (0), shown.at (1));
    EXPECT_EQ (shown.ids(), (Ids { 101, 50, 152 }));
    EXPECT_EQ (shown.selected(), (Rows { 1 }));

    shown.dragRow (shown.at (1), shown.belowRows());
    EXPECT_EQ (shown.ids(), (Ids { 101, 152, 50 }));
    EXPECT_EQ (shown.selected(), (Rows { 2 }));

    shown.dragRow (shown.at (1), { shown.table, 20, 2 });
    EXPECT_EQ (shown.ids(), (Ids { 152, 101, 50 })) << "the header counts as the top";

    shown.state.setColour (2, RowColour::green);
    // The copy goes in at row 1 with the new id 203 and its source's colour, and the rows from
    // there on move down by one.
    shown.dragRow (shown.at (2), shown.at (1), mods::shift);
    EXPECT_EQ (shown.ids(), (Ids { 152, 203, 101, 50 }));
    EXPECT_EQ (shown.state.getColour (1), RowColour::green);
    EXPECT_EQ (shown.selected(), (Rows { 1 }));

    // A right-button drag ends in a menu, which has to go before the next drag. That one ends at
    // 500, below the list's height of 335.
    dragTo (shown.at (0), shown.at (2), mods::rightButton);
    dismissMenu();
    shown.dragRow (shown.at (0), { shown.table, 20, 500 });
    EXPECT_EQ (shown.ids(), (Ids { 152, 203, 101, 50 })) << "neither the right button nor a drop outside moves a row";
}

TYPED_TEST (EveryList, AColourGoesToTheClickedRowOrToSeveralSelectedOnes)
{
    using enum RowColour;
    ShownList<TypeParam> shown (3);

    shown.select ({ 0 });
    // Just one row is selected and it isn't this one, so the colour goes to row 1 alone.
    rightClick (shown.at (1, "Follow rule"));
    EXPECT_EQ (menuTexts ({ "Colours" }),
               (Texts { "Default", "Red", "Orange", "Yellow", "Green", "Blue", "Indigo", "Violet", "White" }));
    chooseFromSubMenu ({ "Colours" }, "Red");

    shown.select ({ 0, 2 });
    // With two rows selected, a click on row 1 colours those two, and row 1 stays red.
    rightClick (shown.at (1));
    chooseFromSubMenu ({ "Colours" }, "Violet");
    EXPECT_EQ (shown.each (&ListStateBase::getColour), (std::vector { violet, red, violet }));

    // Keeps the pointer off the measured rows. Row 1 starts at 35 + 30 = 65 and row 2 at 95, so
    // both pixels lie two below the top of their row.
    hover (shown.belowRows());
    const auto picture = takePicture (shown.list);
    EXPECT_EQ (picture.getPixelAt (2, 35 + 32), juce::Colour (100, 29, 22));
    EXPECT_EQ (picture.getPixelAt (2, 35 + 62), juce::Colour (170, 117, 23)) << "the selection's mark";
}

TEST (Lists, AClickOpensTheRowEditorAndTakesAPinnedPreviewAlong)
{
    ShownList<FilterList> shown (3);

    click (shown.at (1));
    EXPECT_EQ (shown.controller.getLowerView(), LowerView::filter);
    EXPECT_EQ (shown.controller.getPreviewStep (ListType::filter), -1);

    shown.controller.setPreviewStep (ListType::filter, 1);
    // 75 pixels below the header is in row 2, as 75 / 30 = 2.5.
    click ({ shown.table, 700, 35 + 75 }); // right of the last column
    EXPECT_EQ (shown.selected(), (Rows { 2 }));
    EXPECT_EQ (shown.controller.getPreviewStep (ListType::filter), 2);

    click (shown.at (0), mods::ctrl);
    EXPECT_EQ (shown.controller.getPreviewStep (ListType::filter), 2);
}

TEST (Lists, TheEffectListOpensNoEditorAndMovesNoPreview)
{
    ShownList<EffectList> shown (2);
    shown.controller.setPreviewStep (ListType::effect, 0);

    doubleClick (shown.at (1));
    EXPECT_EQ (shown.controller.getLowerView(), LowerView::none);
    EXPECT_EQ (shown.controller.getPreviewStep (ListType::effect), 0);
}

TEST (Lists, RowsAreAddedAndRemovedDownToOne)
{
    ShownList<PitchList> shown (1);

    rightClick (shown.at (0));
    EXPECT_EQ (menuTexts(), (Texts { "Add row", "Remove row", "Colours" }));
    EXPECT_EQ (disabledMenuTexts(), Texts { "Remove row" });
    // A row added from a row's menu goes in above that row; from the space below the rows it goes
    // to the end.
    chooseFromMenu ("Add row");
    EXPECT_EQ (shown.ids(), (Ids { 101, 50 }));

    rightClick (shown.belowRows());
    EXPECT_EQ (menuTexts(), (Texts { "Add row", "Colours" }));
    chooseFromMenu ("Add row");

    shown.select ({ 0 });
    doubleClick (shown.belowRows());
    EXPECT_EQ (shown.ids(), (Ids { 101, 50, 152, 203 }));
    EXPECT_EQ (shown.selected(), Rows());

    rightClick (shown.at (1));
    chooseFromMenu ("Remove row");
    EXPECT_EQ (shown.ids(), (Ids { 101, 152, 203 }));
}

TEST (Lists, AnOnlyRowIsDraggedOnlyToCopyIt)
{
    ShownList<AmplitudeList> shown (1);

    press (shown.at (0));
    moveBy ({ 0, 60 });
    EXPECT_FALSE (shown.list.isDragAndDropActive());
    release();

    dragTo (shown.at (0), shown.belowRows(), mods::shift);
    EXPECT_EQ (shown.ids(), (Ids { 50, 101 }));
}

TEST (Lists, AMenuFollowsItsRowAndDoesNothingOnceTheRowIsGone)
{
    ShownList<PitchList> shown (4);

    rightClick (shown.at (0));
    // The open menu belongs to id 50, now at row 2, so that row is removed and not 101, which has
    // taken its index.
    shown.state.moveRow (0, 2);
    chooseFromMenu ("Remove row");
    EXPECT_EQ (shown.ids(), (Ids { 101, 152, 203 }));

    rightClick (shown.at (0));
    shown.state.removeRow (0);
    chooseFromMenu ("Remove row");
    EXPECT_EQ (shown.ids(), (Ids { 152, 203 }));
}

TEST (Lists, ALongListScrollsToTheKeyboardSelectionAndHasCellsOnlyForRowsInSight)
{
    ShownList<PitchList> shown (256);
    auto reportedOffset = 0;
    shown.table.onScrolled = [&] { reportedOffset = shown.table.getScrollOffset(); };

    shown.controller.selectRow (99, ListType::pitch, true);
    shown.controller.keyPressed (juce::KeyPress (juce::KeyPress::downKey));
    deliverMessages();
    // The key moves on to row 100, whose lower edge is at 101 * 30 = 3030. Less the 300 pixels in
    // sight, that makes an offset of 2730.
    EXPECT_EQ (reportedOffset, 101 * 30 - 300);
    EXPECT_LT (findAll<RowWidget> (shown.list).size(), 3u * 20u);

    // 2730 + 45 = 2775, which is in row 92.
    click ({ shown.table, 20, 35 + 45 });
    EXPECT_EQ (shown.selected(), (Rows { 92 }));

    // Row 90 is scrolled to this height but covered by the header.
    rightClick ({ shown.table, 20, 10 });
    EXPECT_EQ (menuTexts(), (Texts { "Add row", "Colours" })) << "no row lies under the header";
}
} // namespace
} // namespace zv::test
