/*
 * Checks which component has the keyboard after clicks, dialogs and late focus messages from the
 * window system. The tests type or press a key and then look at where it took effect, since a key
 * reaches only what holds the focus. deliverMessages() lets queued focus changes happen, so where
 * it is called, or left out, decides what a test covers.
 */
#include "editor/header/MacroLabel.h"
#include "lists/cells/ValueCells.h"
#include "support/AudioFiles.h"
#include "support/Input.h"
#include "support/Messages.h"
#include "support/TestInstrument.h"

#include <gtest/gtest.h>

namespace zv::test
{
namespace
{
/** Opens something as an X11 window manager lets a click do: the window loses the keyboard first, and gets it back
    only afterwards.
*/
void openWhileTheWindowIsAway (TestInstrument& instrument, const std::function<void()>& open)
{
    auto& peer = *instrument.editor().getPeer();

    // Gives the editor itself the focus first, so there is an earlier holder to which the
    // returning focus could wrongly go.
    instrument.editor().grabKeyboardFocus();
    deliverMessages();
    peer.handleFocusLoss();
    open();
    peer.handleFocusGain();
    deliverMessages();
}
} // namespace

TEST (Focus, StaysWithATextFieldWhenTheWindowGetsItBackLate)
{
    TestInstrument instrument;
    openWhileTheWindowIsAway (instrument, [&] { instrument.find<MacroLabel>().showEditor(); });

    // The text becomes the macro's name only if the field still has the keyboard.
    typeText ("Tone");
    pressKey (juce::KeyPress::returnKey);
    EXPECT_EQ (instrument.processor.getMacroName (0), "Tone");
}

TEST (Focus, AClickElsewhereTakesTheTypedNumber)
{
    TestInstrument instrument;
    instrument.addSamples ({ writeWav ("a.wav", 100), writeWav ("b.wav", 100) });
    auto& samples = instrument.controller.getSampleListState();
    auto& table = instrument.find<SampleList>().getTable();
    auto& bpm = find<hwk::ScrubbableInput> (instrument.find<BPMCell>());

    doubleClick (bpm);
    typeText ("100");
    // No return key is pressed, so the click away from the cell must be what stores the 100.
    click ({ table, 20, table.getHeight() - 10 });
    EXPECT_EQ (samples.getBpm (0), 100.0);
    EXPECT_FALSE (bpm.isEditing());

    // With the second row clicked, a typed 5 must not reach the field that was just closed or open
    // a new one. Both tempos stay as they were.
    click ({ table, table.getRowPosition (1, true).withWidth (20).getCentre() });
    typeText ("5");
    pressKey (juce::KeyPress::returnKey);
    EXPECT_EQ (samples.getBpm (0), 100.0);
    EXPECT_EQ (samples.getBpm (1), 145.0);
    EXPECT_TRUE (findAll<juce::TextEditor> (instrument.editor()).empty());
}

TEST (Focus, ADialogThatOpensTakesTheKeyboardFromAnOpenField)
{
    TestInstrument instrument;
    instrument.addSamples ({ writeWav ("a.wav", 100) });
    auto& bpm = find<hwk::ScrubbableInput> (instrument.find<BPMCell>());

    doubleClick (bpm);
    typeText ("100");
    // Opening the dialog must end the edit and keep the 100 typed so far.
    instrument.editor().showMessage ("Update Factory Content", "A newer version is available.");
    deliverMessages();
    EXPECT_EQ (instrument.controller.getSampleListState().getBpm (0), 100.0);

    // Had the field kept the keyboard, this 5 would go into the tempo.
    typeText ("5");
    pressKey (juce::KeyPress::escapeKey);
    EXPECT_TRUE (findAll<hwk::Modal> (instrument.editor()).empty());
    EXPECT_EQ (instrument.controller.getSampleListState().getBpm (0), 100.0);
}

TEST (Focus, StaysWithADialogWhenTheWindowGetsItBackLate)
{
    TestInstrument instrument;
    openWhileTheWindowIsAway (instrument, [&] { instrument.editor().showAbout(); });

    pressKey (juce::KeyPress::escapeKey);
    EXPECT_TRUE (findAll<hwk::Modal> (instrument.editor()).empty());
}

TEST (Focus, ADialogGetsAKeyThatComesBeforeItHasTakenTheKeyboardBack)
{
    TestInstrument instrument;
    instrument.editor().showAbout();
    deliverMessages();

    // Word that the window has the keyboard comes late, as X11 may send it, and the window takes it from the dialog.
    instrument.editor().getPeer()->handleFocusGain();
    // No messages are delivered before the key, so the dialog has had no chance to take the focus
    // back by itself.
    pressKey (juce::KeyPress::escapeKey);
    EXPECT_TRUE (findAll<hwk::Modal> (instrument.editor()).empty());
}
} // namespace zv::test
