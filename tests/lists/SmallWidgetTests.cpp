/*
 * Drives small widgets of the list area without a list around them. The indicator gets direct
 * calls, timer ticks included, and is judged by the alpha of its pixels. The others sit in a
 * window and get pointer input, and the outcome is read from the document's controller, its sample
 * list or a click counter. Each window is declared after its widget and so is destroyed before it.
 */
#include "lists/ShownList.h"
#include "lists/cells/XButton.h"
#include "lists/tables/AddSamplesButton.h"
#include "lists/tables/ListIndicator.h"
#include "lists/tables/ViewSelector.h"
#include "platform/Folders.h"

namespace zv::test
{
namespace
{
TEST (ListIndicator, AFlashStaysBesideItsRowAndFades)
{
    ListIndicator indicator;
    indicator.setSize (5, 100);
    indicator.setRowHeight (30);
    indicator.setNumRows (300);
    indicator.setScrollOffset (45);
    const auto alphaAt = [&] (int y) { return (int) takePicture (indicator).getPixelAt (2, y).getAlpha(); };

    indicator.setPlaying (256);
    indicator.setPlaying (2);
    // Row 2 starts at 2 * 30 - 45 = 15 and ends before 45. Row 256, played first, lies far below
    // the widget.
    EXPECT_EQ ((std::vector { alphaAt (14), alphaAt (15), alphaAt (44), alphaAt (45) }),
               (std::vector { 0, 255, 255, 0 }));

    for (const auto alpha : { 255, 191, 96 })
    {
        // Naming the same row again after a tick must not restart the fade.
        indicator.timerCallback();
        indicator.setPlaying (2);
        EXPECT_EQ (alphaAt (20), alpha);
    }

    // Once nothing plays, the same row counts as new and flashes in full.
    indicator.setPlaying (-1);
    indicator.setPlaying (2);
    EXPECT_EQ (alphaAt (20), 255);

    EXPECT_TRUE (waitUntil ([&] { return ! indicator.isTimerRunning(); }));
    EXPECT_EQ (alphaAt (20), 0);
}

TEST (ViewSelector, ASwipeStepsEveryTenPixelsAndAClickOpensTheMenu)
{
    TestDocument document;
    ViewSelector selector (document.controller);
    selector.setBounds (200, 100, 116, 35);
    const Window window (selector);

    const auto swipe = [&] (int pixels)
    {
        press (selector);

        for (int i = 0; i < std::abs (pixels); ++i)
            moveBy ({ pixels > 0 ? 1 : -1, 0 });

        release();
        // Even a swipe too short to change the list is no click.
        EXPECT_FALSE (isMenuOpen());
        return document.controller.getVisibleList();
    };

    // The swipe left ends at the first list. From there 12 pixels are too few for a step and 35
    // make three; the next 35 stop at the last list, and 24 back make two steps.
    EXPECT_EQ (swipe (-15), ListTab::sample);
    EXPECT_EQ (swipe (12), ListTab::sample);
    EXPECT_EQ (swipe (35), ListTab::filter);
    EXPECT_EQ (swipe (35), ListTab::effect);
    EXPECT_EQ (swipe (-24), ListTab::pitch);

    click (selector);
    EXPECT_EQ (menuTexts(), (Texts { "Samples", "Amplitude", "Pitch", "Filter", "Effects" }));
    chooseFromMenu ("Amplitude");
    EXPECT_EQ (document.controller.getVisibleList(), ListTab::amplitude);
}

TEST (AddSamplesButton, OffersTheLibraryByFolder)
{
    TestDocument document;
    AddSamplesButton button (document.controller);
    button.setSize (170, 45);
    const Window window (button);

    rightClick (button);
    EXPECT_EQ (menuTexts(), (Texts { "From disk...", "Silence" }));
    dismissMenu();

    const auto library = platform::contentFolder().getChildFile ("Samples");

    // Created after the first menu, so the next one has to look again. It leaves out the .aiff
    // file, takes .WAV in capitals, sorts 2 before 10 and drops just the last extension of
    // sub.01.wav.
    for (const auto* name :
         { "Silence.wav", "Kicks/kick 10.wav", "Kicks/kick 2.WAV", "Kicks/other.aiff", "Bass/sub.01.wav" })
        ASSERT_TRUE (library.getChildFile (name).create());

    click (button);
    EXPECT_EQ (menuTexts(), (Texts { "From disk...", "Silence", "Bass", "Kicks" }));
    EXPECT_EQ (menuTexts ({ "Kicks" }), (Texts { "kick 2", "kick 10" }));
    chooseFromSubMenu ({ "Bass" }, "sub.01");
    click (button);
    chooseFromMenu ("Silence");

    const auto& samples = document.controller.getSampleListState();
    EXPECT_EQ (samples.getFilename (0), library.getChildFile ("Bass/sub.01.wav").getFullPathName());
    EXPECT_EQ (samples.getFilename (1), library.getChildFile ("Silence.wav").getFullPathName());
}

TEST (XButton, OnlyTheLeftButtonCloses)
{
    auto clicks = 0;
    XButton cross;
    cross.onClick = [&] (const auto&) { ++clicks; };
    cross.setSize (15, 15);
    const Window window (cross);

    rightClick (cross);
    EXPECT_EQ (clicks, 0);
    click (cross);
    EXPECT_EQ (clicks, 1);
}
} // namespace
} // namespace zv::test
