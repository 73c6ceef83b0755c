/*
 * Checks the insert effect panels against the record of the row they show. A test sets the insert
 * type in the state, lets the messages build the matching panel, moves its controls and reads the
 * attributes back from the tree. Row 1 of three is selected, so the arrows have a neighbour on
 * either side. Several tests store values beyond a knob's range, to show that displaying a row
 * does not change it.
 */
#include "RowEditorTest.h"

#include "lists/inserts/SampleEditorExtras.h"

namespace zv::test
{
namespace
{
class InsertPanels : public RowEditorTest
{
protected:
    InsertPanels()
    {
        open<SampleEditorExtras>().setSize (1000, 150);
        document.fillList (ListType::sample, 3);
        select (ListType::sample, { 1 });
    }

    void pick (InsertType type)
    {
        // The panel is replaced only once the messages have run, so a knob must be looked up after
        // this and not kept from before.
        samples.setInsertType (1, type);
        deliverMessages();
    }

    double stored (const char* attribute) const
    {
        // -99 lies outside the range of every knob tested here, so a missing attribute cannot pass
        // for a written value.
        return samples.getTree().getChild (1).getProperty (attribute, -99.0);
    }
};

TEST_F (InsertPanels, EveryKnobWritesItsFieldAndReturnsToItsDefault)
{
    const struct
    {
        InsertType type;
        const char *label, *attribute;
        double minimum, maximum, defaultValue;
        const char* defaultText;
    } knobs[] {
        { InsertType::filter, "Freq", "insert_filter_freq", 0, 140, 70, "665.1Hz" },
        { InsertType::filter, "Res", "insert_filter_res", 0, 1, 0, "0%" },
        { InsertType::filter, "Drive", "insert_filter_drive", 0, 1, 0, "1" },
        { InsertType::phaser, "Poles", "insert_phaser_poles", 4, 18, 10, "10" },
        { InsertType::phaser, "Depth", "insert_phaser_depth", 0, 1, 1, "100%" },
        { InsertType::phaser, "Feedback", "insert_phaser_fback", 0, 1, 0.7, "70%" },
        { InsertType::phaser, "Min. Freq", "insert_phaser_freq_min", 0, 80, 30, "90.0Hz" },
        { InsertType::phaser, "Max. Freq", "insert_phaser_freq_max", 80, 140, 100, "3.0kHz" },
        { InsertType::phaser, "Position", "insert_phaser_position", -1, 1, 0, "0.0" },
        { InsertType::reverb, "Size", "insert_reverb_size", 0, 1, 0.5, "50%" },
        { InsertType::reverb, "Width", "insert_reverb_width", 0, 1, 0.7, "70%" },
        { InsertType::reverb, "Damp.", "insert_reverb_damp", 0, 1, 0.7, "70%" },
        { InsertType::reverb, "Mix", "insert_reverb_mix", 0, 1, 0.4, "40%" },
        { InsertType::delay, "Time (Ms)", "insert_delay_time", 0.1, 150, 50, "50.0ms" },
        { InsertType::delay, "Feedback", "insert_delay_feedback", 0, 1, 0.6, "60%" },
        { InsertType::delay, "Mix", "insert_delay_mix", 0, 1, 0.5, "50%" },
        { InsertType::bitcrusher, "Rate", "insert_bitcrush_rate", 32, 154, 154, "44.1kHz" },
    };

    for (const auto& k : knobs)
    {
        SCOPED_TRACE (k.attribute);
        pick (k.type);
        // Labels such as "Feedback" and "Mix" occur in two panels, so a panel left over from the
        // previous type could supply the wrong knob.
        ASSERT_EQ (findAll<ParamsBase> (panel).size(), 1u);

        // Moves the knob off its maximum first. Depth and Rate start there by default, and a turn
        // upwards alone would then change nothing.
        turn (knob (k.label), -0.1);
        turn (knob (k.label), 1.0);
        EXPECT_NEAR (stored (k.attribute), k.maximum, 1e-4);
        turn (knob (k.label), -1.0);
        EXPECT_NEAR (stored (k.attribute), k.minimum, 1e-4);
        doubleClick (knob (k.label));
        EXPECT_NEAR (stored (k.attribute), k.defaultValue, 1e-4);
        EXPECT_EQ (bubbleText (k.label, knob (k.label).getValue()), k.defaultText);
    }
}

TEST_F (InsertPanels, PercentagesAreCutButNeverFallShortOfAStep)
{
    pick (InsertType::reverb);
    EXPECT_EQ (bubbleText ("Mix", 0.999), "99%");
    // 0.29 * 100 is slightly less than 29 in floating point, so plain truncation would show 28%.
    EXPECT_EQ (bubbleText ("Mix", 0.29), "29%");
}

TEST_F (InsertPanels, TheSwitchesWriteAndTheRestOfTheRecordIsKept)
{
    pick (InsertType::filter);
    auto& typeSwitch = find<hwk::UIKit::HorizontalMultiSwitch> (panel);
    EXPECT_EQ (typeSwitch.getBounds(), juce::Rectangle (168, 65, 112, 18));
    EXPECT_EQ (knob ("Drive").getBounds(), juce::Rectangle (573, 25, 100, 100));

    // The tick marks are 94 / 6 pixels apart, and a click on one chooses it.
    for (const auto type : { 1, 2, 3, 4, 5 })
    {
        // Multiplying before the integer division keeps the error below a pixel: type 5 gives 9 +
        // 78 = 87, while 5 * (94 / 6) would give 84.
        click ({ typeSwitch, 9 + type * 94 / 6, 9 });
        EXPECT_EQ (stored ("insert_filter_type"), type);
    }

    // The drag runs past the end of the switch and stops at the last type, 6. The frequency keeps
    // its value.
    drag (typeSwitch, { 100, 0 });
    EXPECT_EQ (stored ("insert_filter_type"), 6.0);
    EXPECT_EQ (stored ("insert_filter_freq"), 70.0);

    // 900 is above the knob's maximum of 150. Clicking the switch must write its own field without
    // cutting the time to what the knob can show.
    samples.setInsertDelayParams (1, { .time = 900.0f });
    pick (InsertType::delay);
    click (find<hwk::UIKit::HorizontalSwitch> (panel));
    EXPECT_TRUE (samples.getInsertDelayParams (1).pingpong);
    EXPECT_EQ (stored ("insert_delay_time"), 900.0);
}

TEST_F (InsertPanels, TheArrowsStepThroughTheRowsAndWriteNothing)
{
    samples.setInsertType (0, InsertType::delay);
    samples.setInsertDelayParams (0, { .time = 900.0f, .feedback = 0.25f, .pingpong = true });
    pick (InsertType::phaser);
    const auto before = document.getStateText();
    // These references are used while the panel changes from phaser to delay and back, so they
    // rely on the arrows outliving each panel.
    auto &up = find<UpDownButton> (panel, 0), &down = find<UpDownButton> (panel, 1);

    click (up);
    // Row 0 is already shown, so the second click has nowhere to go.
    click (up);
    EXPECT_EQ (knob ("Time (Ms)").getValue(), 150.0);
    EXPECT_NEAR (knob ("Feedback").getValue(), 0.25, 1e-6);
    EXPECT_TRUE (find<hwk::UIKit::HorizontalSwitch> (panel).getToggleState());

    // A right click must not step. If it did, the click after it would reach row 2, which has no
    // panel and no "Poles" knob.
    rightClick (down);
    click (down);
    EXPECT_EQ (knob ("Poles").getValue(), 8.0);

    select (ListType::sample, { 1, 2 });
    // With two rows selected the knob can still be turned, but the comparison below shows that
    // nothing is stored.
    turn (knob ("Depth"), -0.5);

    select (ListType::sample, { 2 });
    EXPECT_TRUE (findAll<ParamsBase> (panel).empty());
    EXPECT_EQ (document.getStateText(), before);
}
} // namespace
} // namespace zv::test
