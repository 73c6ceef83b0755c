#include "editor/header/MacroLabel.h"
#include "support/Input.h"
#include "support/Messages.h"
#include "support/TestInstrument.h"

#include <gtest/gtest.h>

namespace zv::test
{
TEST (Focus, StaysWithATextFieldWhenTheWindowGetsItBackLate)
{
    TestInstrument instrument;
    auto& peer = *instrument.editor().getPeer();

    instrument.editor().grabKeyboardFocus();
    deliverMessages();
    peer.handleFocusLoss();
    instrument.find<MacroLabel>().showEditor();
    peer.handleFocusGain();
    deliverMessages();

    typeText ("Tone");
    pressKey (juce::KeyPress::returnKey);
    EXPECT_EQ (instrument.processor.getMacroName (0), "Tone");
}
} // namespace zv::test
