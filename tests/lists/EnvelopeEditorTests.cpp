/*
 * Works the envelope editors of the amplitude, pitch and filter lists with simulated mouse and
 * keyboard input, then compares the list state, the knobs, their bubble texts and the painted
 * picture. openList() fills a list with three rows, opens the matching editor and selects row 1,
 * so rows 0 and 2 show whether an edit strayed. Tests on EachEnvelopeEditor run once per list for
 * what the three editors share; those on EnvelopeEditors open one list for its own controls.
 */
#include "RowEditorTest.h"

#include "lists/editors/AmplitudeEditor.h"
#include "lists/editors/FilterEditor.h"
#include "lists/editors/PitchEditor.h"
#include "support/Menus.h"

namespace zv::test
{
namespace
{
class EnvelopeEditors : public RowEditorTest
{
protected:
    /** Opens a list's editor on three rows of the shortest fixed-length envelope, with the middle one selected. */
    EnvelopeListState& openList (ListType list)
    {
        // A list without envelopes would make this cast throw, so it fails the test instead of
        // going on with a wrong type.
        auto& state = dynamic_cast<EnvelopeListState&> (controller.getListState (list));
        document.fillList (list, 3);

        for (int row = 0; row < 3; ++row)
            setEnvelope (state, row, { 0.0, 0.0, 0.01, 1.0, 0.01, true });

        if (list == ListType::amplitude)
            open<AmplitudeEditor>();
        else if (list == ListType::pitch)
            open<PitchEditor>();
        else
            open<FilterEditor>();

        select (list, { 1 });
        return state;
    }

    static void setEnvelope (EnvelopeListState& state, int row, const EnvelopeValues& values)
    {
        // Fixed length keeps the stages inside one step, so it is lifted while they are written
        // one by one. The wanted mode is set last, when the envelope is complete.
        state.setFixedLength (row, false);
        state.setStage (row, EnvelopeStage::attack, values.attack);
        state.setStage (row, EnvelopeStage::hold, values.hold);
        state.setStage (row, EnvelopeStage::decay, values.decay);
        state.setStage (row, EnvelopeStage::sustain, values.sustain);
        state.setStage (row, EnvelopeStage::release, values.release);
        state.setFixedLength (row, values.fixedLength);
        deliverMessages();
    }
};

class EachEnvelopeEditor : public EnvelopeEditors, public testing::WithParamInterface<ListType>
{
protected:
    // Must stay above the state, whose initialiser reads it. The editor is therefore open before
    // the test body begins.
    const ListType list = GetParam();
    EnvelopeListState& state = openList (list);
};

INSTANTIATE_TEST_SUITE_P (Lists, EachEnvelopeEditor,
                          testing::Values (ListType::amplitude, ListType::pitch, ListType::filter));

TEST_P (EachEnvelopeEditor, KnobsShapeTheSelectedRowAndKeepItInsideTheStep)
{
    // A turn is a share of the knob's range. Decay and release run from 0.01 to 1, so 0.2 adds
    // 0.198 and gives 0.208, and 0.1 gives 0.109. Attack is turned last and gets just what is left
    // of the step: 1 - 0.3 - 0.208 - 0.109 = 0.383, not 0.9.
    turn (knob ("Hold"), 0.3);
    turn (knob ("Decay"), 0.2);
    turn (knob ("Sustain"), -0.6);
    turn (knob ("Release"), 0.1);
    turn (knob ("Attack"), 0.9);

    const auto envelope = state.getEnvelope (1);
    EXPECT_NEAR (envelope.hold, 0.3, 1e-6);
    EXPECT_NEAR (envelope.decay, 0.208, 1e-6);
    EXPECT_NEAR (envelope.sustain, 0.4, 1e-6);
    EXPECT_NEAR (envelope.release, 0.109, 1e-6);
    EXPECT_NEAR (envelope.attack, 0.383, 1e-6);
    // The knob has to show the limited value too, not the place it was dragged to.
    EXPECT_NEAR (knob ("Attack").getValue(), 0.383, 1e-6);
    EXPECT_EQ (state.getEnvelope (0).hold, 0.0);

    // A double click and an alt-click both bring back the default.
    doubleClick (knob ("Sustain"));
    click (knob ("Decay"), mods::alt);
    EXPECT_EQ (state.getEnvelope (1).sustain, 1.0);
    EXPECT_EQ (state.getEnvelope (1).decay, 0.01);
}

TEST_P (EachEnvelopeEditor, FreeTimeLiftsTheLimitAndReadsInSeconds)
{
    EXPECT_EQ (bubbleText ("Attack", 0.125), "12.5%");

    // Switches the row to free time. Hold and attack then add up to 1.6, which a fixed length
    // would not allow.
    click (find<hwk::UIKit::VerticalSwitch> (panel));
    turn (knob ("Hold"), 0.8);
    turn (knob ("Attack"), 0.8);

    EXPECT_FALSE (state.getFixedLength (1));
    EXPECT_NEAR (state.getEnvelope (1).attack, 0.8, 1e-6);
    // Times now read in milliseconds or seconds depending on their size, while sustain is a level
    // and stays a percentage.
    EXPECT_EQ (bubbleText ("Attack", 0.15), "150.0ms");
    EXPECT_EQ (bubbleText ("Release", 0.2), "0.20s");
    EXPECT_EQ (bubbleText ("Sustain", 0.333), "33.3%");
}

TEST_P (EachEnvelopeEditor, SeveralRowsAllTakeTheEdit)
{
    select (list, { 0, 2 });
    turn (knob ("Sustain"), -0.5);
    click (find<hwk::UIKit::VerticalSwitch> (panel));

    for (int row = 0; row < 3; ++row)
    {
        // Row 1 lies between the selected rows and has to keep its sustain of 1 and its fixed
        // length.
        EXPECT_NEAR (state.getEnvelope (row).sustain, row == 1 ? 1.0 : 0.5, 1e-6);
        EXPECT_EQ (state.getFixedLength (row), row == 1);
    }

    // With several rows selected, only the pitch editor keeps its follow rule dropdown; with one
    // row, the other two have it as well.
    EXPECT_EQ (findAll<FollowRuleDropdown> (panel).size(), list == ListType::pitch ? 1u : 0u);
}

TEST_P (EachEnvelopeEditor, ShowingWritesNothingWhateverTheRowHolds)
{
    // These values lie far outside what the knobs can show. A knob that wrote its limited value
    // back would change the document just by being looked at.
    setEnvelope (state, 0, { 1.0e300, -7.0, 0.0, 55.0, 0.0, false });
    setEnvelope (state, 2, { 0.0, 0.0, 0.0, 0.25, 0.0, false });
    const auto before = document.getStateText();

    for (const auto& rows : std::vector<std::vector<int>> { { 0 }, { 2 }, { 0, 1 } })
    {
        select (list, rows);
        // Painting is part of showing, so a write from there would be caught too.
        takePicture (panel);
    }

    shown->setVisible (false);
    // The selection changes while the editor is hidden; once visible it has to catch up, which the
    // sustain of row 2 shows.
    select (list, { 2 });
    shown->setVisible (true);

    EXPECT_EQ (knob ("Sustain").getValue(), 0.25);
    // Lets a delayed write happen before the texts are compared.
    deliverMessages();
    EXPECT_EQ (document.getStateText(), before);
}

TEST_P (EachEnvelopeEditor, PreviewFollowRuleAndCloseCross)
{
    auto& preview = find<PreviewStep> (panel);

    click (preview);
    // The preview is a toggle: the first click sets the selected row, the second sets -1 for none.
    // Further down, with two rows selected, a click leaves it at -1.
    EXPECT_EQ (controller.getPreviewStep (list), 1);
    click (preview);
    EXPECT_EQ (controller.getPreviewStep (list), -1);

    click ({ find<FollowRuleDropdown> (panel), 20, 15 });
    chooseFromMenu ("Previous");
    EXPECT_EQ (state.getFollowRule (1), FollowRule::previous);
    EXPECT_EQ (state.getFollowRule (0), FollowRule::next);

    select (list, { 0, 1 });
    click (preview);
    EXPECT_EQ (controller.getPreviewStep (list), -1);

    document.fillList (ListType::effect, 1);
    select (ListType::effect, { 0 });
    // With a row of another list selected, the search of the shown editor yields a single
    // component. The cross must still close the lower view.
    EXPECT_EQ (findAll<juce::Component> (*shown).size(), 1u);

    click (find<XButton> (panel));
    EXPECT_EQ (controller.getLowerView(), LowerView::none);
}

TEST_F (EnvelopeEditors, AmplitudeKnobsWritePanAndGainAsOneUndoStep)
{
    openList (ListType::amplitude);

    press (knob ("Pan"));
    moveBy ({ 0, 50 });
    // Undo is paused from press to release, so the many values of one drag do not become many undo
    // steps.
    EXPECT_TRUE (controller.getUndo().paused);
    release();
    EXPECT_FALSE (controller.getUndo().paused);
    turn (knob ("Gain"), -0.2);

    EXPECT_NEAR (controller.getSelectedAmplitudeStep().pan, -0.4, 1e-6);
    EXPECT_NEAR (controller.getSelectedAmplitudeStep().gain, -6.0, 1e-6);
    // The number is cut, not rounded: 0.257 reads 25R. Resonance does the same further down, where
    // 0.456 reads 45%.
    EXPECT_EQ (bubbleText ("Pan", 0.257), "25R");
    EXPECT_EQ (bubbleText ("Gain", 3.5), "+3.5dB");
}

TEST_F (EnvelopeEditors, FilterControlsWriteTheirOwnValues)
{
    openList (ListType::filter);

    // Turning all the way down first gives a known start, so that the next turn ends on the same
    // type whatever was set before.
    turn (find<hwk::UIKit::VerticalMultiSwitch> (panel), -1.0);
    turn (find<hwk::UIKit::VerticalMultiSwitch> (panel), 0.66);

    for (const auto* label : { "Amount", "Cutoff", "Res." })
    {
        // The reset makes the result independent of the row's earlier value. Amount goes from 0 by
        // a fifth of a range 2 wide, which is 0.4.
        doubleClick (knob (label));
        turn (knob (label), 0.2);
    }

    const auto step = controller.getSelectedFilterStep();
    EXPECT_EQ (step.type, FilterType::bandPass);
    EXPECT_NEAR (step.envAmount, 0.4, 1e-6);
    EXPECT_NEAR (step.cutoff, 98.0, 1e-4);
    EXPECT_NEAR (step.resonance, 0.2, 1e-6);

    // The cutoff is stored on a scale of its own, not in hertz; the bubble converts it.
    EXPECT_EQ (bubbleText ("Cutoff", 100.0), "2981Hz");
    EXPECT_EQ (bubbleText ("Cutoff", 140.0), "22000Hz");
    EXPECT_EQ (bubbleText ("Res.", 0.456), "45%");
    EXPECT_EQ (bubbleText ("Amount", 0.25), "+25.0%");
}

TEST_F (EnvelopeEditors, TheFilterTypesAreNamedInTheColourOfTheirTicks)
{
    openList (ListType::filter);
    const auto lines = layout->getSkinColour ("ColourUILines");
    // The test can tell the two colours apart only if white is clearly brighter, so a skin that
    // breaks this stops it here.
    ASSERT_GT (layout->getSkinColour ("ColourWhite").getBrightness(), lines.getBrightness() + 0.1f);

    // "HP" to "Off" stand right of their ticks, between y 290 and 343.
    const auto picture = takePicture (panel).getClippedImage ({ 685, 288, 30, 58 });
    // Letters are smoothed at their edges, so the brightest pixel comes closest to the colour they
    // were drawn in.
    auto brightest = juce::Colours::black;

    for (int y = 0; y < picture.getHeight(); ++y)
        for (int x = 0; x < picture.getWidth(); ++x)
            if (picture.getPixelAt (x, y).getBrightness() > brightest.getBrightness())
                brightest = picture.getPixelAt (x, y);

    // The thin strokes of the letters are a little darker than the colour itself.
    EXPECT_LE (brightest.getBrightness(), lines.getBrightness() + 0.01f) << brightest.toString();
    EXPECT_GT (brightest.getBrightness(), lines.getBrightness() - 0.1f) << brightest.toString();
}

TEST_F (EnvelopeEditors, PitchControlsReachEverySelectedRow)
{
    auto& state = dynamic_cast<PitchListState&> (openList (ListType::pitch));

    EXPECT_EQ (knob ("Release").getBounds(), juce::Rectangle (710, 192, 80, 80));
    EXPECT_EQ (find<hwk::UIKit::VerticalSwitch> (panel).getBounds(), juce::Rectangle (255, 311, 16, 26));
    EXPECT_EQ (find<FollowRuleDropdown> (panel).getBounds(), juce::Rectangle (566, 314, 200, 30));

    doubleClick (knob ("Amount"));
    select (ListType::pitch, { 1, 2 });
    turn (knob ("Amount"), 0.2);
    enterText (find<PitchCell> (panel).getInput(), "-12");
    click ({ find<FollowRuleDropdown> (panel), 20, 15 });
    chooseFromMenu ("Previous");

    for (const auto row : { 1, 2 })
    {
        EXPECT_NEAR (state.getPitchEnvAmount (row), 0.4, 1e-6);
        // The entered -12 is an offset from the row's 60, which gives 48.
        EXPECT_EQ (state.getStep (row).pitch, 48.0);
        EXPECT_EQ (state.getFollowRule (row), FollowRule::previous);
    }

    EXPECT_EQ (state.getStep (0).pitch, 60.0);
}

TEST_F (EnvelopeEditors, TheGraphDrawsTheStagesInProportion)
{
    auto& state = openList (ListType::amplitude);
    const auto background = layout->getSkinColour ("ColourWaveformBG");

    // The graph spans x 260 to 740 and y 10 to 180.
    const auto topOfShapeAt = [&] (int x)
    {
        // Takes a new picture, then walks down the column to the first pixel that is not
        // background. An empty column gives 180, the bottom of the graph.
        const auto picture = takePicture (panel);
        auto y = 0;

        while (y < 180 && picture.getPixelAt (x, y) == background)
            ++y;

        return y;
    };

    // A step is 480 pixels wide here. Attack covers x 260 to 380, hold runs to 440, decay to 500,
    // sustain fills the rest up to 620, and release ends at 740. Level 0.5 lies at 180 - 85 = 95,
    // and halfway through the release 0.25 lies at about 137.
    setEnvelope (state, 1, { 0.25, 0.125, 0.125, 0.5, 0.25, true });
    EXPECT_NEAR (topOfShapeAt (320), 95, 2);
    EXPECT_NEAR (topOfShapeAt (410), 10, 2);
    EXPECT_NEAR (topOfShapeAt (560), 95, 2);
    EXPECT_NEAR (topOfShapeAt (680), 137, 2);

    // In free time the sustain has no length, so 1 + 1 + 2 share the width at 120 pixels each.
    // Halfway through the decay the level is 0.75, at about 52.
    setEnvelope (state, 1, { 1.0, 0.0, 1.0, 0.5, 2.0, false });
    EXPECT_NEAR (topOfShapeAt (440), 52, 2);
    EXPECT_NEAR (topOfShapeAt (620), 137, 2);

    // All times are zero, so there is no total to divide the width by; the graph has to stay
    // empty.
    setEnvelope (state, 1, { 0.0, 0.0, 0.0, 0.5, 0.0, false });
    EXPECT_NEAR (topOfShapeAt (500), 180, 1);
}
} // namespace
} // namespace zv::test
