/*
 * Works a numeric field by mouse, wheel and keyboard and checks the value that it hands to its
 * owner. The fixture is that owner: it holds the value, which the field reads and writes through
 * callbacks, and it notes the start, commit and end events in one string. The field is at 50 in a
 * range from -10 to 100, and a test can change the value at any time without telling it.
 */
#include "support/Components.h"
#include "support/Input.h"
#include "support/Messages.h"
#include "uikit/controls/ScrubbableInput.h"

#include <gtest/gtest.h>

namespace hwk
{
namespace
{
using namespace zv::test;

class NumberField : public testing::Test
{
protected:
    NumberField()
    {
        field.minimum = -10.0f;
        field.maximum = 100.0f;
        field.defaultValue = 7.0f;
        field.getValue = [this] { return value; };
        field.setValue = [this] (float newValue) { value = newValue; };
        field.valueToText = [] (float shown) { return juce::String (juce::roundToInt (shown)); };
        field.onDragStart = [this] { events += "start "; };
        field.onValueCommitted = [this] { events += "commit "; };
        field.onDragEnd = [this] { events += "end "; };
        field.setTopLeftPosition (100, 300);
        // Reads the value through the callbacks set above, so it has to come after them.
        field.updateText();

        panel.setSize (300, 600);
        panel.addAndMakeVisible (field);
        // The window is opened last, around a panel that is complete. As the last member, it is
        // also the first to be destroyed.
        window.emplace (panel);
    }

    float value = 50.0f;
    std::string events;
    juce::Component panel;
    ScrubbableInput field { false, 0, false };
    std::optional<Window> window;
};

TEST_F (NumberField, DraggingScrubsAndComesStraightBackFromALimit)
{
    // Fifty pixels up add 2, so a pixel is worth 0.04.
    drag (field, { 0, -50 });
    EXPECT_NEAR (value, 52.0f, 1.0e-4f);
    EXPECT_EQ (events, "start commit end ");

    value = 99.0f;
    press (field);
    // 99 + 200 * 0.04 would be 107 and is held at 100. The way back counts from the limit: 25
    // pixels down take off 1 and give 99. Counting from 107 would leave the value stuck at 100.
    moveBy ({ 0, -200 });
    EXPECT_EQ (value, 100.0f);
    moveBy ({ 0, 25 });
    EXPECT_EQ (value, 99.0f);
}

TEST_F (NumberField, ShiftSendsWholeNumbersWhileTheDragKeepsItsFractionThroughRefreshes)
{
    press (field);

    // The drag itself goes 50.4, 50.8, 51.2, and the owner gets these rounded. The refresh after
    // each move reads the rounded value back, which must not replace the fraction.
    for (const auto expected : { 50.0f, 51.0f, 51.0f })
    {
        moveBy ({ 0, -10 }, mods::shift);
        field.updateText();
        EXPECT_EQ (value, expected);
    }

    moveBy ({ 0, -10 });
    // Without Shift, the drag goes on from 51.2 to 51.6. Had it picked up the rounded 51, this
    // would be 51.4.
    EXPECT_NEAR (value, 51.6f, 1.0e-4f);
}

TEST_F (NumberField, TheWheelStepsFromTheOwnersCurrentValue)
{
    // Leaves the field's last drag at 46 before the owner moves the value to 70. The wheel has to
    // start from 70.
    drag (field, { 0, 100 });
    events.clear();
    value = 70.0f;

    // A small turn and a large one both move the value by a single step. Only the direction
    // counts.
    wheel (field, 0.1f);
    EXPECT_EQ (value, 71.0f);
    wheel (field, -3.0f);
    EXPECT_EQ (value, 70.0f);
    wheel (field, 1.0f, 0.25f, mods::shift);
    EXPECT_EQ (value, 70.25f);

    // A step of 50 from 70.25 would pass the maximum and stops at 100. The empty string below
    // shows that the wheel sets values without any start, commit or end.
    field.step = 50.0f;
    wheel (field, 1.0f);
    EXPECT_EQ (value, 100.0f);
    EXPECT_EQ (events, "");
}

TEST_F (NumberField, AnAltClickResetsOnlyWhereTheOwnerAllowsIt)
{
    // Until the owner allows the reset, Alt changes nothing: 100 pixels add 4.
    drag (field, { 0, -100 }, mods::alt);
    EXPECT_EQ (value, 54.0f);

    field.resetOnAltClick = true;
    events.clear();
    // The press resets the value, and the 100 pixels that follow no longer count. This reports a
    // start and an end, but no commit.
    drag (field, { 0, -100 }, mods::alt);
    EXPECT_EQ (value, 7.0f);
    EXPECT_EQ (events, "start end ");
}

TEST_F (NumberField, TypedTextReplacesTheValueWithinTheRange)
{
    // Text that is no number counts as 0, and so does "nan", which would otherwise slip past the
    // limits. The last number is too large for a float and ends at the maximum.
    const std::pair<const char*, float> cases[] {
        { "12.5", 12.5f }, { "abc", 0.0f }, { "-99", -10.0f }, { "nan", 0.0f }, { "1e99", 100.0f }
    };

    for (const auto& [text, expected] : cases)
    {
        enterText (field, text);
        EXPECT_EQ (value, expected) << text;
        EXPECT_FALSE (field.isEditing());
    }

    // Once set, this replaces the usual reading of numbers: "four" has four letters.
    field.textToValue = [] (const juce::String& text) { return (float) text.length(); };
    enterText (field, "four");
    EXPECT_EQ (value, 4.0f);
}

TEST_F (NumberField, EscapeAbandonsTypingAndLosingTheFocusCommitsIt)
{
    doubleClick (field);
    // The old text starts out selected, so the first typed character replaces it.
    EXPECT_EQ (find<juce::TextEditor> (field).getHighlightedText(), "50");
    typeText ("3");
    pressKey (juce::KeyPress::escapeKey);
    EXPECT_EQ (value, 50.0f);

    doubleClick (field);
    events.clear();
    typeText ("4");
    // The panel has to accept the focus, or the click on it would not take it away from the text
    // editor.
    panel.setWantsKeyboardFocus (true);
    click ({ panel, 5, 5 });
    EXPECT_EQ (value, 4.0f);
    EXPECT_EQ (events, "commit ");
}

TEST_F (NumberField, IgnoresTheRightButtonAndAnyButtonWhileDisabled)
{
    // A right drag leaves the value alone but still reports its end, so an owner must cope with an
    // end that had no start.
    drag (field, { 0, -100 }, mods::rightButton);
    EXPECT_EQ (events, "end ");

    field.setEnabled (false);
    drag (field, { 0, -100 });
    doubleClick (field);
    EXPECT_EQ (value, 50.0f);
    EXPECT_FALSE (field.isEditing());
}

TEST_F (NumberField, FollowsTheWidthOfItsTextUnlessThatIsFixed)
{
    const auto twoDigits = field.getWidth();
    // The owner changes the value without calling updateText(). Painting alone must make the field
    // take the new text and width.
    value = 1.0f;
    takePicture (field);
    EXPECT_LT (field.getWidth(), twoDigits);
    EXPECT_EQ (field.getHeight(), 15);

    doubleClick (field);
    typeText ("12.345");
    EXPECT_GT (field.getWidth(), 2 * twoDigits);

    // With a fixed width of 40, neither the text nor updateText() changes the size.
    ScrubbableInput fixed (true, 40, true);
    fixed.getValue = field.getValue;
    fixed.valueToText = field.valueToText;
    fixed.updateText();
    EXPECT_EQ (fixed.getBounds().toString(), "0 0 40 15");
}
} // namespace
} // namespace hwk
