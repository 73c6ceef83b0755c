/*
 * Drives a Modal with simulated mouse and key input and checks what it reports, where it puts its
 * parts and how it dims what lies behind. The panel sits in a window with the modal as its child,
 * and show() records each reported result in order, starting with the one for being shown. The
 * last tests read pixels to follow the dimming, and call the credits' timer callback by hand so
 * that their speed does not depend on the clock.
 */
#include "support/Components.h"
#include "support/Input.h"
#include "support/Messages.h"
#include "uikit/UIKit.h"

#include <gtest/gtest.h>

namespace hwk
{
namespace
{
using namespace zv::test;
using Results = std::vector<Modal::results>;
using enum Modal::results;

class Dialog : public testing::Test
{
protected:
    struct WhitePanel final : juce::Component
    {
        WhitePanel() { setSize (600, 400); }
        void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::white); }

        // Takes each key that reaches the panel, so the count tells how many keys an open dialog
        // has let through.
        bool keyPressed (const juce::KeyPress&) override
        {
            ++keysReceived;
            return true;
        }

        int keysReceived = 0;
    };

    Dialog()
    {
        // Added without being made visible, so the dialog stays hidden until a test calls show().
        panel.addChildComponent (modal);
        modal.setBounds (panel.getLocalBounds());
    }

    // The callback is set again for every show because closing the dialog drops it. The list is
    // emptied first, since showing itself reports a result, which must be the first entry.
    void show (Modal::Parameters parameters)
    {
        results.clear();
        modal.onResult = [this] (Modal::results result, Modal*) { results.push_back (result); };
        modal.show (parameters);
    }

    juce::String bodyBounds() { return find<ModalBody> (modal).getBounds().toString(); }

    // The order matters: the window is built last, around the panel, and destroyed first. The
    // modal goes before the content that it may still be showing.
    WhitePanel panel;
    About about;
    Modal modal;
    Results results;
    Window window { panel };
};

TEST_F (Dialog, ItsButtonsReportAndCloseIt)
{
    constexpr auto both = ModalFlags::okButton | ModalFlags::cancelButton;

    show ({ .title = "Title", .text = "Some text", .flags = both | ModalFlags::title | ModalFlags::text });
    EXPECT_EQ (find<OKButton> (modal).getBounds().getBottomRight(), juce::Point (440, 240));
    EXPECT_EQ (find<CancelButton> (modal).getRight(), find<OKButton> (modal).getX() - 10);
    takePicture (panel, "dialog");

    // Neither a right click on a button nor a click outside may answer this dialog. Had one of
    // them done so, the list would hold more than the one cancel.
    rightClick (find<OKButton> (modal));
    click ({ modal, 5, 5 });
    click (find<CancelButton> (modal));
    EXPECT_EQ (results, (Results { shown, cancel }));
    // Both halves must be false: the dialog is hidden, and it has let go of its callback.
    EXPECT_FALSE (modal.isVisible() || modal.onResult);

    show ({ .flags = ModalFlags::okButton | ModalFlags::okDisabled });
    EXPECT_TRUE (findAll<CancelButton> (modal).empty());
    click (find<OKButton> (modal));
    EXPECT_TRUE (modal.isVisible());

    // Enables the button of the dialog that is already open. The results still hold a single
    // "shown", so this does not count as a new show.
    modal.setOKEnabled (true);
    click (find<OKButton> (modal));
    EXPECT_EQ (results, (Results { shown, ok }));
    EXPECT_FALSE (modal.isVisible());
}

TEST_F (Dialog, OnlyALeftClickOutsideTheBodyClosesOneThatAsksForIt)
{
    // The content fills the body from its corner, with no margin and no buttons.
    show ({ .flags = ModalFlags::closeOnClickOutside | ModalFlags::contentFillsBody, .content = &about });
    EXPECT_EQ (about.getBounds().toString(), "0 0 300 100");
    EXPECT_TRUE (findAll<juce::Button> (modal).empty());

    click (about);
    rightClick ({ modal, 5, 5 });
    EXPECT_TRUE (modal.isVisible());

    click ({ modal, 5, 5 });
    EXPECT_EQ (results, (Results { shown, clickedOutside }));
    // Closing takes the content out of the dialog without deleting it. It belongs to the fixture
    // and can be shown again.
    EXPECT_EQ (about.getParentComponent(), nullptr);
}

TEST_F (Dialog, ReturnAndEscapeAnswerItAsItsButtonsWouldAndNoKeyGetsPast)
{
    using namespace ModalFlags;

    struct KeyCase
    {
        const char* dialog;
        int flags;
        int key;
        Results expected; // after shown; none leaves the dialog open
    };

    // With a single button, Return and Escape both give that button's answer. With OK disabled,
    // neither key answers the message. A dialog without buttons that closes on an outside click
    // treats Escape as such a click and ignores Return.
    const KeyCase cases[] {
        { "question", okButton | cancelButton, juce::KeyPress::returnKey, { ok } },
        { "question", okButton | cancelButton, juce::KeyPress::escapeKey, { cancel } },
        { "message", okButton, juce::KeyPress::returnKey, { ok } },
        { "message", okButton, juce::KeyPress::escapeKey, { ok } },
        { "message while busy", okButton | okDisabled, juce::KeyPress::returnKey, {} },
        { "message while busy", okButton | okDisabled, juce::KeyPress::escapeKey, {} },
        { "question while busy", okButton | cancelButton | okDisabled, juce::KeyPress::returnKey, {} },
        { "only Cancel", cancelButton, juce::KeyPress::returnKey, { cancel } },
        { "credits", closeOnClickOutside | contentFillsBody, juce::KeyPress::escapeKey, { clickedOutside } },
        { "credits", closeOnClickOutside | contentFillsBody, juce::KeyPress::returnKey, {} },
        { "question", okButton | cancelButton, juce::KeyPress::deleteKey, {} },
        { "question", okButton | cancelButton, 'z', {} },
    };

    for (const auto& [dialog, flags, key, expected] : cases)
    {
        SCOPED_TRACE (juce::String (dialog) + ", key " + juce::String (key));
        show ({ .flags = flags, .noFade = true });
        pressKey (key);

        // Every show starts with "shown", so an empty expectation means that this is the only
        // entry and the dialog is still open.
        Results all { shown };
        all.insert (all.end(), expected.begin(), expected.end());
        EXPECT_EQ (results, all);
        EXPECT_EQ (modal.isVisible(), expected.empty());
        // Cases without an answer leave the dialog open, so it is closed here before the next one
        // is shown.
        modal.close();
    }

    EXPECT_EQ (panel.keysReceived, 0);
    // Once the dialog is closed, the same key does reach the panel. Without this check, the zero
    // above could just mean that the panel never gets keys.
    pressKey ('z');
    EXPECT_EQ (panel.keysReceived, 1);
}

TEST_F (Dialog, KeepsItsLastSizeAndGrowsWithItsTextUpToTheWindow)
{
    // In a body of 400 by 250, the content keeps 15 pixels free on the left and right (400 - 30 =
    // 370), 45 above it and 35 below it.
    show ({ .flags = ModalFlags::okButton | ModalFlags::title, .width = 400, .height = 250, .content = &about });
    EXPECT_EQ (about.getBounds().toString(), "15 45 370 170");

    // Without a size, the last one stays, centred in the panel: (600 - 400) / 2 = 100 and (400 -
    // 250) / 2 = 75.
    show ({});
    EXPECT_EQ (bodyBounds(), "100 75 400 250");
    // A hundred lines need more than 250 pixels, but growth for a text stops at the panel's height
    // of 400. A height that is asked for outright has no such limit: 500 gives a top of (400 -
    // 500) / 2 = -50.
    show ({ .text = juce::String::repeatedString ("line\n", 100) });
    EXPECT_EQ (bodyBounds(), "100 0 400 400");
    show ({ .height = 500 });
    EXPECT_EQ (bodyBounds(), "100 -50 400 500");
}

TEST_F (Dialog, DimsTheWindowGraduallyOrAtOnce)
{
    // The pixel at (5, 5) lies outside the body, over the white panel. It reads 255 undimmed and
    // about 179, some 70 % of that, when fully dimmed.
    const auto corner = [this] { return (int) takePicture (panel).getPixelAt (5, 5).getRed(); };
    const auto isFullyDimmed = [&] { return std::abs (corner() - 179) <= 2; };

    show ({ .noFade = true });
    EXPECT_TRUE (isFullyDimmed());

    modal.close();
    show ({});
    // Right after a show that fades, nothing is dimmed yet. The darkening comes while waitUntil
    // waits.
    EXPECT_EQ (corner(), 255);
    EXPECT_TRUE (waitUntil (isFullyDimmed));
}

TEST_F (Dialog, TheCreditsRollWhileShownAndObeyTheMouse)
{
    auto& credits = find<AboutWindow> (about);
    auto& text = find<AboutScroller> (about);
    about.setText (juce::String::repeatedString ("A line of credits\n", 40));

    // The second turn shows that closing stops the timer and that the next show starts it again.
    // In the first turn, close() meets a dialog that has not been shown.
    for (int i = 0; i < 2; ++i)
    {
        modal.close();
        EXPECT_FALSE (credits.isTimerRunning());
        show ({ .flags = ModalFlags::contentFillsBody, .content = &about });
        EXPECT_TRUE (credits.isTimerRunning());
    }

    // From here on, only the direct calls below move the text, so the number of ticks is exact.
    credits.stopTimer();

    const auto roll = [&] (int ticks)
    {
        const auto before = text.getY();

        for (int i = 0; i < ticks; ++i)
            credits.timerCallback();

        // The text moves up, so its y falls and the difference is positive.
        return before - text.getY();
    };

    // The speed changes gradually after a press or release, so 34 ticks pass before the 40 that
    // are measured.
    const auto settledPixelsPer40Ticks = [&]
    {
        roll (34);
        return roll (40);
    };

    // The credits roll at half a pixel a tick, stand still while the left button is held, and run
    // at 1.7 pixels a tick (68 / 40) under the right button.
    EXPECT_NEAR (settledPixelsPer40Ticks(), 20, 1);
    press (about);
    EXPECT_EQ (settledPixelsPer40Ticks(), 0);
    release();
    press (about, mods::rightButton);
    EXPECT_NEAR (settledPixelsPer40Ticks(), 68, 1);
    release();
    EXPECT_NEAR (settledPixelsPer40Ticks(), 20, 1);

    // At half a pixel a tick, this moves the text by its bottom edge plus 2 pixels. With a bottom
    // of 700, that is 1404 ticks or 702 pixels, just enough to leave at the top and start again at
    // the lower edge.
    roll (2 * text.getBottom() + 4);
    EXPECT_NEAR (text.getY(), about.getHeight(), 3);
}
} // namespace
} // namespace hwk
