/*
 * Opens the sample editor on generated files and checks how it turns pixels into frames and back
 * for markers, grid, zoom and playheads. Input goes in at an x position; the outcome is read from
 * the selected row, the markers' places or a picture. The waveform is 1000 pixels wide, so at full
 * view pixel 250 is frame 25000, and a zoom changes that ratio for the steps after it.
 */
#include "RowEditorTest.h"

#include "lists/editors/SampleEditor.h"
#include "support/AudioFiles.h"
#include "support/Menus.h"

namespace zv::test
{
namespace
{
using Frames = std::pair<juce::int64, juce::int64>;
using Pixels = std::pair<int, int>;

/** Ten seconds at 10 kHz: at full view a pixel is 100 frames, and at 120 beats per minute a beat is 50 pixels. */
class Waveform : public RowEditorTest
{
protected:
    // The editor is a member and so opens before this body adds the files; selecting row 0 then
    // gives it the loud one.
    Waveform()
    {
        document.addSamples (
            { writeWav ("loud.wav", 100000, 0.8f, 10000.0), writeWav ("soft.wav", 100000, 0.2f, 10000.0) });
        select (ListType::sample, { 0 });
    }

    Spot at (int x) const { return { editor, x, 100 }; }
    Spot onScrollBar (int x) const { return { editor, x, 184 }; }

    Frames frames() const
    {
        const auto step = controller.getSelectedSampleStep();
        return { step.sampleStart, step.sampleEnd };
    }

    // Writes to row 0 whichever row is selected, so a test can change a row that the editor isn't
    // showing.
    void setFrames (juce::int64 start, juce::int64 end)
    {
        samples.setSampleStart (0, start);
        samples.setSampleEnd (0, end);
        deliverMessages();
    }

    Pixels markers() const { return { find<Marker> (editor, 0).getLineX(), find<Marker> (editor, 1).getLineX() }; }

    void zoom (const std::string& entry) const
    {
        rightClick (at (500));
        chooseFromMenu (entry);
    }

    /** How far the upper lane's waveform reaches from its centre line, as a level. */
    double drawnLevel() const
    {
        const auto picture = takePicture (find<WaveformDisplay> (editor));
        auto pixels = 0;

        // Counts one column of a lane 95 pixels high. Half of that is 47.5, so a level of 0.8 is
        // 38 pixels.
        for (int y = 0; y < 95; ++y)
            pixels += picture.getPixelAt (510, y) != layout->getSkinColour ("ColourWaveformBG") ? 1 : 0;

        return pixels / 47.5;
    }

    SampleEditor& editor = open<SampleEditor>();
};

TEST_F (Waveform, DraggingARangeSetsBothMarkers)
{
    drag (at (300), { 3, 0 });
    EXPECT_EQ (frames(), Frames (0, 100000));

    press (at (750));
    moveBy ({ -500, 0 });
    EXPECT_EQ (find<Overlay> (editor).getBounds(), juce::Rectangle (250, 0, 500, 190));
    release();

    EXPECT_TRUE (findAll<Overlay> (editor).empty());
    EXPECT_EQ (frames(), Frames (25000, 75000));
    EXPECT_EQ (markers(), Pixels (250, 750));
    EXPECT_EQ (find<Dimmer> (editor, 0).getRight(), 250);
    EXPECT_EQ (find<Dimmer> (editor, 1).getX(), 750);

    zoom ("Zoom to markers");
    // The view now has 50 frames to a pixel from frame 25000 on, so pixel 500 is 25000 + 500 * 50
    // = 50000 and pixel 750 is 62500.
    drag (at (500), { 250, 0 });
    EXPECT_EQ (frames(), Frames (50000, 62500));
}

TEST_F (Waveform, MarkersDragUpToEachOtherAndTheEdges)
{
    // The marker is gripped two pixels beside its line and keeps that distance: the line goes from
    // 0 to 250, not to 252.
    drag (at (2), { 250, 0 });
    drag (at (998), { -500, 0 });
    EXPECT_EQ (frames(), Frames (25000, 50000));

    // This would reach 850, but the start stops ten pixels short of the end at 500.
    drag (at (252), { 600, 0 });
    EXPECT_EQ (markers(), Pixels (490, 500));

    drag (at (492), { -600, 0 });
    drag (at (498), { 600, 0 });
    EXPECT_EQ (frames(), Frames (0, 100000));

    // Frame 25033 is drawn at pixel 250. A click without a move must not round it to 25000.
    setFrames (25033, 100000);
    click (at (252));
    EXPECT_EQ (frames().first, 25033);
}

TEST_F (Waveform, ShiftSnapsToTheGridThatIsDrawn)
{
    samples.setBpm (0, 120.0);
    // A beat is 50 pixels, so 240 and 760 snap to 250 and 750.
    drag (at (240), { 520, 0 }, mods::shift);
    EXPECT_EQ (frames(), Frames (25000, 75000)) << "beats until a grid has been drawn";

    const auto withoutGrid = takePicture (find<WaveformDisplay> (editor));
    click (findNamed<juce::Button> (editor, "BPM"));
    EXPECT_FALSE (looksTheSame (takePicture (find<WaveformDisplay> (editor)), withoutGrid));
    EXPECT_EQ (editor.getGridMode(), GridMode::sixteenths);

    // A sixteenth is 12.5 pixels. The line is dragged to 372 and snaps to 375, where whole beats
    // would give 350.
    drag (at (252), { 122, 0 }, mods::shift);
    EXPECT_EQ (frames().first, 37500);
    EXPECT_EQ (markers().first, 375);

    // At 300 beats per minute a sixteenth is just 5 pixels wide, and the grid goes back to beats.
    // The picture draws it at the new tempo before the mode is read.
    enterText (find<BPMCell> (editor).getInput(), "300");
    takePicture (editor);
    EXPECT_EQ (editor.getGridMode(), GridMode::beats);
}

TEST_F (Waveform, TheWheelZoomsRoundThePointerAndScrolls)
{
    setFrames (25000, 50000);

    wheel (at (252), -1.0f);
    EXPECT_EQ (markers(), Pixels (250, 500));

    // Doubles the scale with pixel 250 held in place, so the end marker goes from 250 to 500
    // pixels away from it.
    wheel (at (250), 0.5f / 0.66f);
    EXPECT_EQ (markers(), Pixels (250, 750));

    wheel (at (100), 0.0f, 0.1f);
    EXPECT_EQ (markers(), Pixels (150, 650));

    for (int notch = 0; notch < 12; ++notch)
        wheel (at (150), 1.0f);

    // The wheel stops at one frame to a pixel: 25000 frames now take up 25000 pixels.
    EXPECT_EQ (markers(), Pixels (150, 25150));
}

TEST_F (Waveform, TheZoomMenuAndTheScrollBarMoveTheView)
{
    setFrames (40000, 50000);

    rightClick (at (402));
    EXPECT_EQ (menuTexts(), (Texts { "Zoom full", "Zoom to markers", "Zoom to start marker", "Zoom to end marker" }));
    chooseFromMenu ("Zoom to start marker");
    EXPECT_EQ (markers(), Pixels (500, 11611));

    zoom ("Zoom to end marker");
    EXPECT_EQ (markers().second, 500);

    zoom ("Zoom to markers");
    EXPECT_EQ (markers(), Pixels (0, 1000));

    // The bar stands for all 100000 frames, so 50 pixels on it are 5000 frames, or 500 pixels in a
    // view with 10 frames to each.
    drag (onScrollBar (450), { -50, 0 });
    EXPECT_EQ (markers(), Pixels (500, 1500));
    // A click beside the thumb moves the view by its own width, 10000 frames, and not to the place
    // clicked.
    click (onScrollBar (900));
    EXPECT_EQ (markers(), Pixels (-500, 500));
    click (onScrollBar (100));
    EXPECT_EQ (markers(), Pixels (500, 1500));

    zoom ("Zoom full");
    EXPECT_EQ (markers(), Pixels (400, 500));
    EXPECT_EQ (frames(), Frames (40000, 50000));
}

TEST_F (Waveform, AZoomMenuThatOutlivesItsEditorDoesNothing)
{
    rightClick (at (500));
    // The editor goes here, so the reference to it must not be used from this point on.
    shown.reset();
    chooseFromMenu ("Zoom to markers");
    EXPECT_FALSE (isMenuOpen());
}

TEST_F (Waveform, ARowOpensOnItsMarkersOrWholeWhenTheyCoincide)
{
    const std::pair<Frames, Pixels> cases[] { { { 20000, 30000 }, { 0, 1000 } },
                                              { { 30000, 30000 }, { 300, 300 } },
                                              { { std::numeric_limits<juce::int64>::max(), -5 }, { 1000, 1000 } } };

    for (const auto& [marked, expected] : cases)
    {
        // The frames change while the other row is shown, and selecting row 0 again picks its view
        // afresh. In the last case a start past the file and an end below zero both come out at
        // pixel 1000.
        select (ListType::sample, { 1 });
        setFrames (marked.first, marked.second);
        select (ListType::sample, { 0 });
        EXPECT_EQ (markers(), expected);
    }
}

TEST_F (Waveform, ItShowsWhicheverSampleTheSelectedRowHasNow)
{
    const auto expectAfter = [this] (const char* change, double level)
    {
        select (ListType::sample, { 0 });
        EXPECT_NEAR (drawnLevel(), level, 0.05) << change;
    };

    expectAfter ("nothing", 0.8);
    controller.getUndo().timerCallback();

    samples.moveRow (1, 0);
    expectAfter ("move", 0.2);
    controller.getUndo().timerCallback();

    controller.undo();
    expectAfter ("undo", 0.8);

    controller.deleteRow (0, ListType::sample);
    expectAfter ("delete", 0.2);

    // The row names its new file first, and only the cache tells when that has loaded.
    const auto located = writeWav ("located.wav", 100000, 0.5f);
    samples.setFilename (samples.getFilename (0), located);
    expectAfter ("locate", 0.0);

    SampleCache::getInstance()->requestSample (located);
    // Nothing is selected again here, so the editor has to redraw by itself once the file has
    // loaded.
    EXPECT_TRUE (waitUntil ([this] { return std::abs (drawnLevel() - 0.5) < 0.05; }));
}

TEST_F (Waveform, PlayheadsMarkTheVoicesOfThisSampleAndFade)
{
    auto& playhead = find<Playhead> (editor);
    const auto pixelAt = [&] (int x) { return takePicture (playhead).getPixelAt (x, 50); };

    playhead.stopTimer();
    // The voices are one of this row, one of another row with the same sample, and one of another
    // sample. Frame 10050 is the middle of pixel 100.
    document.voicePositions = { { samples.getSampleId (0), 10050.0, samples.getRowId (0) },
                                { samples.getSampleId (0), 20050.0, samples.getRowId (1) },
                                { samples.getSampleId (1), 30050.0, samples.getRowId (1) } };
    playhead.timerCallback();

    EXPECT_NEAR (pixelAt (100).getAlpha(), 255, 2);
    EXPECT_NEAR (pixelAt (200).getAlpha(), layout->getSkinColour ("ColourWaveformPlayheadOther").getAlpha(), 2);
    EXPECT_TRUE (pixelAt (300).isTransparent());

    document.voicePositions.clear();
    playhead.timerCallback();
    // One tick leaves four fifths: 255 * 0.8 = 204.
    EXPECT_NEAR (pixelAt (100).getAlpha(), 204, 2);

    for (int tick = 0; tick < 30; ++tick)
        playhead.timerCallback();

    EXPECT_TRUE (pixelAt (100).isTransparent());
}

TEST (WaveformPeaksTest, AgreeWithReadingEveryFrame)
{
    juce::Random random (1);
    juce::AudioBuffer<float> noise (2, 3000);

    // Channel 1 lies 0.25 lower, so that swapped channels would show. The fixed seed gives the
    // same noise in each run.
    for (int channel = 0; channel < 2; ++channel)
        for (int frame = 0; frame < noise.getNumSamples(); ++frame)
            noise.setSample (channel, frame, random.nextFloat() - 0.25f * (float) channel);

    const auto data = std::make_shared<AudioData> (1);
    data->publish (noise, 44100);
    const WaveformPeaks peaks (data);

    // The ranges lie on and across multiples of 256: 255 to 257 crosses one, and 2816 is 11 * 256,
    // with 184 frames left to the end. The results must match exactly.
    for (const auto frames :
         { juce::Range (0, 3000), { 0, 1 }, { 255, 257 }, { 256, 512 }, { 700, 1900 }, { 2816, 3000 } })
        for (int channel = 0; channel < 2; ++channel)
            EXPECT_EQ (peaks.findMinMax (channel, frames),
                       noise.findMinMax (channel, frames.getStart(), frames.getLength()));
}
} // namespace
} // namespace zv::test
