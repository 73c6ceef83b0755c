/*
 * Builds a pattern by window gestures alone and listens after each one. Every file holds known
 * tones, so the frequency measured in a step names the row and slice that played. Heard plays one
 * note and keeps the tone and level of five steps, and later stages compare themselves with
 * earlier Heard objects. The stages build on each other: rows, rules and settings stay in place
 * for the next, so their order matters. At the end the saved state is loaded into a second
 * instrument, which must sound the same.
 */
#include "RowEditorTest.h"

#include "support/AudioFiles.h"
#include "support/Measure.h"
#include "support/Menus.h"
#include "support/TestInstrument.h"

namespace zv::test
{
namespace
{
using Hertz = std::vector<int>;

constexpr int stepFrames = 6000; // a sixteenth note
constexpr auto sampleRate = TestInstrument::sampleRate;

/** A file that holds each of the tones for a second. */
juce::String writeTones (const juce::String& name, const Hertz& tones)
{
    const auto sampleAt = [&] (int frame)
    {
        // The index is the whole second that the frame falls in. Since the tones are whole numbers
        // of hertz, each one ends on a full cycle and the next starts at phase zero.
        const auto hz = tones[(size_t) (frame / sampleRate)];
        return (float) (0.25 * std::sin (juce::MathConstants<double>::twoPi * hz * frame / sampleRate));
    };

    return writeWav (name, (int) tones.size() * (int) sampleRate, sampleAt, sampleRate);
}

/** What a held note plays: the middle of each of its first five steps. */
struct Heard
{
    explicit Heard (TestInstrument& instrument)
    {
        instrument.noteOn();
        const auto audio = instrument.render (5 * stepFrames);
        instrument.noteOff();
        instrument.render (4 * stepFrames);

        for (int start = 0; start < audio.getNumSamples(); start += stepFrames)
        {
            // Frames 2400 to 4800 of the 6000 leave out the start and end of the step.
            const auto middle = channelOf (audio, 0, start + 2400, start + 4800);
            // frequencyOf() counts cycles per frame. Rounding to the nearest 100 Hz allows exact
            // comparison, so test tones must be multiples of 100.
            const auto hz = 100 * juce::roundToInt (frequencyOf (middle) * sampleRate / 100.0);

            tones.push_back (hz);
            levels.push_back (amplitudeAt (middle, hz / sampleRate));
        }
    }

    Hertz tones;
    std::vector<double> levels;
};

class PatternFromNothing : public testing::Test
{
protected:
    Spot rowNumber (int row) const
    {
        auto& table = instrument.find<ListBase>().getTable();
        return { table, table.getCellPosition (1, row, true).getCentre() };
    }

    // Closes any open row editor, switches the list if needed and clicks the row. The reference it
    // returns holds until the next call, which closes that editor.
    template <typename Editor>
    Editor& edit (const std::string& list, int row)
    {
        if (! findAll<RowEditor> (instrument.editor()).empty())
            click (find<XButton> (instrument.find<RowEditor>()));

        // Compares with the list shown before and records the new one in a single step. This works
        // only while shownList starts with the list that the window opens on.
        if (list != std::exchange (shownList, list))
        {
            click (instrument.find<ViewSelector>());
            chooseFromMenu (list);
        }

        click (rowNumber (row));
        return instrument.find<Editor>();
    }

    RowKnob& knob (const juce::String& label) const { return findNamed<RowKnob> (instrument.editor(), label); }

    TestInstrument instrument;
    std::string shownList = "Samples";
};

TEST_F (PatternFromNothing, EveryGestureIsHeardAndSaved)
{
    // A click toggles the control, so it is made only when the control is off.
    if (instrument.getValue ("auto_machine") < 0.5f)
        click (instrument.control ("auto_machine"));

    // Drop two files.
    const juce::ComponentPeer::DragInfo files {
        { writeTones ("scale.wav", { 400, 600, 800, 1000 }), writeTones ("pair.wav", { 1500, 2000 }) }, {}, { 500, 800 }
    };
    instrument.editor().getPeer()->handleDragDrop (files);
    deliverMessages();
    ASSERT_TRUE (instrument.controller.waitForSamples (60'000));
    deliverMessages();
    EXPECT_EQ (Heard (instrument).tones, (Hertz { 400, 1500, 400, 1500, 400 }));

    // Trim the second to its second half.
    drag ({ edit<SampleEditor> ("Samples", 1), 2, 100 }, { 500, 0 });
    EXPECT_EQ (Heard (instrument).tones, (Hertz { 400, 2000, 400, 2000, 400 }));

    // Split the first, and move the trimmed row in among its slices.
    rightClick (rowNumber (0));
    chooseFromSubMenu ({ "Split" }, "Into 4");
    // The first file has four tones of one second, so each quarter holds exactly one of them.
    EXPECT_EQ (Heard (instrument).tones, (Hertz { 400, 600, 800, 1000, 2000 }));

    dragTo (rowNumber (4), rowNumber (1));
    EXPECT_EQ (Heard (instrument).tones, (Hertz { 400, 2000, 600, 800, 1000 }));

    // Let the third row step back.
    click ({ find<FollowRuleDropdown> (edit<SampleEditor> ("Samples", 2)), 20, 15 });
    chooseFromMenu ("Previous");
    const Heard ruled (instrument);
    // Row 2 goes back to row 1, which leads on to row 2 again, so 800 and 1000 are not reached.
    EXPECT_EQ (ruled.tones, (Hertz { 400, 2000, 600, 2000, 600 }));

    // Sustain at half the level, an octave up.
    edit<AmplitudeEditor> ("Amplitude", 0);
    turn (knob ("Sustain"), -0.5);
    enterText (find<PitchCell> (edit<PitchEditor> ("Pitch", 0)).getInput(), "12");
    const Heard shaped (instrument);
    // Twelve semitones double each frequency. The single pitch row applies to all steps.
    EXPECT_EQ (shaped.tones, (Hertz { 800, 4000, 1200, 4000, 1200 }));
    EXPECT_NEAR (shaped.levels[0] / ruled.levels[0], 0.5, 0.02);

    // A high-pass insert at 4.9 kHz takes away the third row alone.
    click (findNamed<InsertEffectButtons::IEButtonBase> (edit<SampleEditor> ("Samples", 2), "Filter"));
    // On this switch x = 87 is the mark of type 5, which the last line of the test expects to find
    // restored.
    click ({ find<hwk::UIKit::HorizontalMultiSwitch> (instrument.find<FilterParams>()), 87, 9 });
    turn (knob ("Freq"), 40.0 / 140.0);
    const Heard inserted (instrument);
    EXPECT_LT (inserted.levels[2], 0.05 * shaped.levels[2]);
    // Row 1 has no insert of its own, so its level must stay as it was.
    EXPECT_NEAR (inserted.levels[1] / shaped.levels[1], 1.0, 0.02);

    // The step filter's low pass at 665 Hz takes away the high row.
    click (findNamed<InsertEffectButtons::IEButtonBase> (instrument.editor(), "None"));
    turn (find<hwk::UIKit::VerticalMultiSwitch> (edit<FilterEditor> ("Filter", 0)), 0.33);
    const Heard filtered (instrument);
    // At 4000 Hz row 1 lies far above the cutoff and row 0 at 800 Hz only just, hence the
    // different limits.
    EXPECT_LT (filtered.levels[1], 0.1 * shaped.levels[1]);
    EXPECT_GT (filtered.levels[0], 0.2 * shaped.levels[0]);

    // Another instance plays the same from the saved state.
    juce::MemoryBlock state;
    instrument.processor.getStateInformation (state);
    instrument.closeEditor();

    TestInstrument restored;
    restored.processor.setStateInformation (state.getData(), (int) state.getSize());
    deliverMessages();
    const Heard again (restored);

    EXPECT_EQ (again.tones, shaped.tones);
    EXPECT_NEAR (again.levels[0] / filtered.levels[0], 1.0, 0.01);
    // Choosing "None" switched the insert off but kept its settings, and the saved state carries
    // them too.
    EXPECT_EQ (restored.controller.getSampleListState().getInsertFilterParams (2).type, 5);
}
} // namespace
} // namespace zv::test
