/*
 * Types into, drags, wheels and clicks the cells that hold a row's values, then compares what the
 * row stores with what the cell shows. The two differ: the stored number has the document's own
 * unit and is kept within a range, while the cell shows it rounded, with a sign or unit. For
 * typing and dragging, the input goes to the scrubbable input inside the cell. Where a test
 * changes the rows directly and the cell must follow, it delivers the pending messages first.
 */
#include "lists/ShownList.h"
#include "lists/cells/ValueCells.h"

namespace zv::test
{
namespace
{
// One entry typed into a column, with what the attribute and the cell hold afterwards. The stored
// number is in the attribute's own unit: a pan of 30R is 0.3, but a delay of 10% is 10.0.
struct Typed
{
    const char* column;
    const char* attribute;
    const char* text;
    double stored;
    const char* shown;
};

hwk::ScrubbableInput& inputOf (juce::Component& cell)
{
    return find<hwk::ScrubbableInput> (cell);
}

juce::String textOf (juce::Component& cell)
{
    return inputOf (cell).valueToText (inputOf (cell).getValue());
}

template <typename List>
void expectTyping (std::initializer_list<Typed> cases)
{
    ShownList<List> shown (2);
    // A ValueTree is a handle to shared data, so without createCopy the check at the end would
    // compare row 0 with itself.
    const auto otherRow = shown.state.getTree().getChild (0).createCopy();

    // Cases for one column run on the same row, so each starts from the last one's value. This
    // shows that text without a number isn't just dropped: after 97.5, "fast" gives 32.0.
    for (const auto& typed : cases)
    {
        SCOPED_TRACE (std::string (typed.column) + ": " + typed.text);
        auto& cell = shown.cell (1, typed.column);

        enterText (inputOf (cell), typed.text);
        EXPECT_NEAR ((double) shown.state.getTree().getChild (1)[typed.attribute], typed.stored, 0.001);
        EXPECT_EQ (textOf (cell), typed.shown);
    }

    EXPECT_TRUE (shown.state.getTree().getChild (0).isEquivalentTo (otherRow));
}

TEST (ValueCells, TypedTextIsStoredAndShown)
{
    expectTyping<SampleList> ({ { "BPM", "bpm", "97.5", 97.5, "97.5" },
                                { "BPM", "bpm", "fast", 32.0, "32.0" },
                                { "Gain", "gain", "-12.5 dB", -12.5, "-12.5dB" },
                                { "Gain", "gain", "loud", 0.0, "+0.0dB" } });

    // Values are held to a range, so +9 ends at 6.0 and 250L at full left. A pan without a side
    // letter is centred.
    expectTyping<AmplitudeList> ({ { "Gain", "gain", "+9", 6.0, "+6.0dB" },
                                   { "Pan", "pan", " 30 r ", 0.3, "30R" },
                                   { "Pan", "pan", "250L", -1.0, "100L" },
                                   { "Pan", "pan", "30", 0.0, "C" } });

    // The stored cutoff follows 20 * (ln (Hz) - 3): 440 Hz gives 20 * (6.0868 - 3) = 61.74. It is
    // held between 0 and 140, so an entry of 0 shows 20.1Hz and 99k shows 22.0kHz.
    expectTyping<FilterList> ({ { "Cutoff", "filter_cutoff", "440", 61.7355, "440.0Hz" },
                                { "Cutoff", "filter_cutoff", "1.2k", 81.8015, "1.2kHz" },
                                { "Cutoff", "filter_cutoff", "2 KHz", 92.018, "2.0kHz" },
                                { "Cutoff", "filter_cutoff", "0", 0.0, "20.1Hz" },
                                { "Cutoff", "filter_cutoff", "99k", 140.0, "22.0kHz" },
                                { "Env.", "filter_env_amount", "-45%", -0.45, "-45%" } });

    // Pitch is stored as 60 plus the semitones, up to 127. A number too large for a double ends at
    // that limit, and nan counts as zero.
    expectTyping<PitchList> ({ { "Pitch", "pitch", "-12", 48.0, "-12.00" },
                               { "Pitch", "pitch", "7.5", 67.5, "+7.50" },
                               { "Pitch", "pitch", "1e999", 127.0, "+67.00" },
                               { "Env.", "pitch_env_amount", "25", 0.25, "25%" },
                               { "Env.", "pitch_env_amount", "nan", 0.0, "0%" } });

    expectTyping<EffectList> ({ { "Delay", "delay_send", "10", 10.0, "10%" },
                                { "Reverb", "reverb_send", "20%", 20.0, "20%" },
                                { "Plate", "plate_send", "300", 100.0, "100%" } });
}

TEST (ValueCells, ConfirmingTheRoundedTextKeepsTheValue)
{
    ShownList<FilterList> shown (1);
    shown.controller.getFilterListState().setFilterCutoff (0, 100.0);

    // A cutoff of 100 is about 2981 Hz, shown as 3.0kHz. Reading that text back would store about
    // 100.13, so confirming it unchanged must store nothing new.
    doubleClick (inputOf (shown.cell (0, "Cutoff")));
    EXPECT_EQ (find<juce::TextEditor> (shown.list).getText(), "3.0kHz");
    pressKey (juce::KeyPress::returnKey);
    EXPECT_EQ (shown.controller.getFilterListState().getFilterCutoff (0), 100.0);
}

TEST (ValueCells, DragWheelAndAltClick)
{
    ShownList<FilterList> shown (1);
    auto& filters = shown.controller.getFilterListState();
    auto& amount = inputOf (shown.cell (0, "Env."));

    click (amount, mods::alt);
    EXPECT_EQ (filters.getFilterEnvAmount (0), 0.0);

    // Dragging down lowers the amount by 1 / 150 a pixel: 75 pixels from 0.0 give -0.5. The wheel
    // then goes on from there.
    drag (amount, { 0, 75 });
    EXPECT_NEAR (filters.getFilterEnvAmount (0), -0.5, 1.0e-5);

    wheel (amount, 1.0f);
    EXPECT_NEAR (filters.getFilterEnvAmount (0), -0.499, 1.0e-5);

    drag (inputOf (shown.cell (0, "Cutoff")), { 0, 50 });
    EXPECT_NEAR (filters.getFilterCutoff (0), 68.0, 1.0e-4);
}

/** A row that stores no amount plays none, so its cell shows none and a drag starts from there. */
template <typename List>
void expectMissingAmountReadsAsNone (const juce::Identifier& attribute, int pixelsForHalf)
{
    ShownList<List> shown (2);
    auto row = shown.state.getTree().getChild (1);
    row.setProperty (attribute, 0.4, nullptr);
    deliverMessages();
    EXPECT_EQ (textOf (shown.cell (1, "Env.")), "40%");

    row.removeProperty (attribute, nullptr);
    deliverMessages();
    auto& amount = shown.cell (1, "Env.");
    EXPECT_EQ (textOf (amount), "0%");
    EXPECT_FALSE (row.hasProperty (attribute));

    // The cell showed 0.4 a moment ago; a drag that still began there would end at 0.9 and not at
    // 0.5.
    drag (inputOf (amount), { 0, -pixelsForHalf });
    EXPECT_NEAR ((double) row[attribute], 0.5, 1.0e-5);
}

TEST (ValueCells, AnEnvelopeAmountThatIsNotStoredShowsAndDragsFromNone)
{
    expectMissingAmountReadsAsNone<FilterList> ("filter_env_amount", 75);
    expectMissingAmountReadsAsNone<PitchList> ("pitch_env_amount", 33);
}

TEST (ValueCells, DragsTravelTheSameOnTheScreenAtEverySize)
{
    for (const auto scale : { 1.0f, 0.666f, 0.5f })
    {
        SCOPED_TRACE (scale);
        // A new document for each scale gives the drags the same starting tempo.
        ShownList<SampleList> shown (1, scale);

        drag (inputOf (shown.cell (0, "BPM")), { 0, -50 });
        EXPECT_NEAR (shown.controller.getSampleListState().getBpm (0), 147.0, 1.0e-4);
    }
}

TEST (ValueCells, UndoIsPausedForADragEvenIfItsCellIsDeleted)
{
    ShownList<PitchList> shown (2);
    const auto& paused = shown.controller.getUndo().paused;

    press (inputOf (shown.cell (1, "Pitch")));
    EXPECT_TRUE (paused);
    release();
    EXPECT_FALSE (paused);

    press (inputOf (shown.cell (1, "Pitch")));
    // The row goes while the button is down, and its cell with it once messages are delivered. The
    // pause must end all the same.
    shown.state.removeRow (1);
    deliverMessages();
    release();
    EXPECT_FALSE (paused);
}

TEST (ValueCells, TypingNeverLandsInTheRowThatACellIsReusedFor)
{
    ShownList<PitchList> shown (64);
    const auto before = shown.document.getStateText();

    doubleClick (inputOf (shown.cell (0, "Pitch")));
    typeText ("5");
    // Row 63 is out of sight at first, so scrolling there reuses cells while the text is still
    // being typed. Return must then store the 5 in neither row.
    shown.table.scrollToEnsureRowIsOnscreen (63);
    pressKey (juce::KeyPress::returnKey);
    EXPECT_EQ (shown.document.getStateText(), before);
}

TEST (ValueCells, WithoutARowTheyServeSeveralSelectedRowsOrElseAll)
{
    ShownList<SampleList> shown (3);
    auto& samples = shown.controller.getSampleListState();
    samples.setBpm (0, 80.0);
    samples.setBpm (1, 120.0);
    samples.setBpm (2, 90.0);

    BPMCell bpm (shown.controller);
    TuneCell tune (shown.controller);
    shown.list.addAndMakeVisible (bpm);
    shown.list.addAndMakeVisible (tune);
    bpm.setBounds (100, 200, 70, 30);
    tune.setBounds (200, 200, 70, 30);

    // With nothing selected, such a cell shows row 0's value and writes to all three rows.
    EXPECT_EQ (textOf (bpm), "80.0");
    enterText (inputOf (tune), "1.5");
    EXPECT_EQ (shown.each ([&] (auto&, int row) { return samples.getTune (row); }), (std::vector { 1.5, 1.5, 1.5 }));

    shown.select ({ 1, 2 });
    EXPECT_EQ (textOf (bpm), "90.0");
    // Both rows get the shown 90.0 plus 1; row 1 gives up its 120.0 and doesn't go to 121.0.
    wheel (inputOf (bpm), 1.0f);
    EXPECT_EQ (shown.each ([&] (auto&, int row) { return samples.getBpm (row); }), (std::vector { 80.0, 91.0, 91.0 }));
}

TEST (ValueCells, TheFilterTypeIsChosenFromAMenu)
{
    ShownList<FilterList> shown (2);
    auto& filters = shown.controller.getFilterListState();

    click (shown.at (1, "Type"));
    EXPECT_EQ (menuTexts(), (Texts { "None", "Low Pass", "Band Pass", "High Pass" }));
    chooseFromMenu ("High Pass");
    EXPECT_EQ (filters.getFilterType (1), FilterType::highPass);
    EXPECT_NE (filters.getFilterType (0), FilterType::highPass);

    click (shown.at (1, "Type"));
    EXPECT_EQ (tickedMenuTexts(), Texts { "High Pass" });
    EXPECT_EQ (disabledMenuTexts(), Texts { "High Pass" });
}

TEST (ValueCells, TheEnvelopeTimingIsChosenFromAMenu)
{
    ShownList<AmplitudeList> shown (2);

    // Free time comes first, so the second pass has a change to make whatever the row began with.
    for (const auto fixed : { false, true })
    {
        click (shown.at (1, "Env."));
        chooseFromMenu (fixed ? "Fixed length" : "Free time");
        EXPECT_EQ (shown.controller.getAmplitudeListState().getFixedLength (1), fixed);
    }
}
} // namespace
} // namespace zv::test
