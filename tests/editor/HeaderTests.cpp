/*
 * Operates the header's controls with simulated mouse, keyboard and host automation, and checks
 * both directions: a control moves its parameter, and a changed parameter moves its control. The
 * fixture is itself the test instrument, so tests reach the processor, editor and controls
 * directly. Changes from automation reach the controls later, which is why they are awaited, while
 * the effect of a click or drag is mostly checked at once. GestureLog shows whether the host hears
 * complete gestures and no extra values.
 */
#include "support/AudioFiles.h"
#include "support/Menus.h"
#include "support/Messages.h"
#include "support/Scratch.h"
#include "support/TestInstrument.h"

#include <gtest/gtest.h>

namespace zv::test
{
namespace
{
/** Records what a host hears of a parameter: "(" and ")" for a gesture's ends, "v" for a value. */
struct GestureLog final : juce::AudioProcessorParameter::Listener
{
    // Listens for as long as the log lives, so the parameter must outlive it.
    explicit GestureLog (juce::AudioProcessorParameter& watched) : parameter (watched) { parameter.addListener (this); }
    ~GestureLog() override { parameter.removeListener (this); }

    void parameterValueChanged (int, float) override { text += "v"; }
    void parameterGestureChanged (int, bool starting) override { text += starting ? "(" : ")"; }

    juce::AudioProcessorParameter& parameter;
    std::string text;
};

struct Header : testing::Test, TestInstrument
{
    juce::RangedAudioParameter& parameter (const juce::String& id)
    {
        return *processor.getParameterState().getParameter (id);
    }

    void expectKnobWorks (const juce::String& id)
    {
        SCOPED_TRACE (id.toStdString());
        // A cast to a reference throws if the control is of another kind, so a wrong ID cannot
        // pass unnoticed.
        auto& knob = dynamic_cast<juce::Slider&> (control (id));
        const auto lowest = parameter (id).getNormalisableRange().start;

        // Automation takes the knob to its top first, which shows that it follows and leaves room
        // for the downward drag.
        automate (id, parameter (id).getNormalisableRange().end);
        ASSERT_TRUE (
            waitUntil ([&] { return knob.isEnabled() && knob.valueToProportionOfLength (knob.getValue()) > 0.999; }));

        drag (knob, { 0, 60 });
        // The value must have left the top without falling to the bottom, so a drag that jumps to
        // the end fails.
        EXPECT_LT (parameter (id).getValue(), 0.95f);
        EXPECT_GT (getValue (id), lowest);
    }

    void expectSwitchWorks (const juce::String& id)
    {
        SCOPED_TRACE (id.toStdString());
        auto& button = dynamic_cast<juce::Button&> (control (id));
        const auto wasOn = getValue (id) > 0.5f;

        click (button);
        EXPECT_NE (getValue (id) > 0.5f, wasOn);

        // Puts the parameter back where it began. A switch that was off goes to on with the click,
        // and automation at 0 must then turn the button off again.
        automate (id, wasOn ? 1.0f : 0.0f);
        EXPECT_TRUE (waitUntil ([&] { return button.getToggleState() == wasOn; }));
    }

    const SettingsPopup* openPopup() const
    {
        const auto popups = findAll<SettingsPopup> (editor());
        return popups.empty() ? nullptr : popups.front();
    }
};

TEST_F (Header, KnobsAndSwitchesMoveTheirParametersAndFollowAutomation)
{
    // The filter and limiter knobs are disabled while their effects are off, and expectKnobWorks()
    // waits for an enabled knob.
    automate ("filter_type", 1.0f);
    automate ("safety_limit", 1.0f);

    for (const auto* id :
         { "gain", "filter_offset", "safety_limit_hold", "safety_limit_release", "macro_1", "macro_2", "macro_3",
           "macro_4", "delay_send", "reverb_send", "filter_cutoff", "filter_res", "filter_drive" })
        expectKnobWorks (id);

    for (const auto* id : { "safety_limit", "auto_machine" })
        expectSwitchWorks (id);

    auto& range = dynamic_cast<juce::Slider&> (control ("filter_range"));
    drag (range, { 40, 0 });
    EXPECT_EQ (getValue ("filter_range"), 2.0f);
    automate ("filter_range", 0.0f);
    EXPECT_TRUE (waitUntil ([&] { return range.getValue() < 0.5; }));
}

TEST_F (Header, ChoicesAreMadeFromAMenuAndFollowAutomation)
{
    const struct
    {
        const char* id;
        Texts entries;
        const char *lastShown, *secondShown;
    } cases[] {
        { "arp_mode", { "Off", "Up", "Down", "Up/Down", "Up/Down2", "Random" }, "Random", "Up" },
        { "timing", { "Straight", "Triplet", "Dotted" }, "Dotted", "Triplet" },
        { "filter_env_source", { "Off", "Amplitude", "Pitch", "Filter" }, "Filter", "Amp." },
        { "filter_type",
          { "Off", "12dB Low Pass", "12dB Band Pass", "12dB High Pass", "24dB Low Pass", "24dB Band Pass",
            "24dB High Pass" },
          "24dB HP",
          "12dB LP" },
    };

    for (const auto& test : cases)
    {
        SCOPED_TRACE (test.id);
        auto& choice = dynamic_cast<ChoiceControl&> (control (test.id));
        GestureLog log (parameter (test.id));

        // A right click must not open the menu.
        rightClick (choice);
        EXPECT_FALSE (isMenuOpen());

        click (choice);
        EXPECT_EQ (menuTexts(), test.entries);
        dismissMenu();
        // Opening and dismissing the menu must not begin a gesture.
        EXPECT_EQ (log.text, "");

        click (choice);
        chooseFromMenu (test.entries.back());
        // The parameter holds the entry's index: the last of seven filter types gives 6.
        EXPECT_EQ (getValue (test.id), (float) test.entries.size() - 1.0f);
        EXPECT_EQ (choice.getValueText(), test.lastShown);

        click (choice);
        EXPECT_EQ (tickedMenuTexts(), Texts { test.entries.back() });
        chooseFromMenu (test.entries.back());
        // Choosing the ticked entry again adds an empty gesture without a value, hence "()" after
        // the first "(v)".
        EXPECT_EQ (log.text, "(v)()");

        // The value 1 is the second entry, whose text on the control may be shorter than in the
        // menu, as with "Amp." for "Amplitude".
        automate (test.id, 1.0f);
        EXPECT_TRUE (waitUntil ([&] { return choice.getValueText() == test.secondShown; }));
    }
}

TEST_F (Header, AnOctaveButtonWritesOnlyItsOwnOctave)
{
    GestureLog log (parameter ("arp_oct"));
    click (find<OctaveButton> (3));
    EXPECT_EQ (getValue ("arp_oct"), 3.0f);
    EXPECT_EQ (log.text, "(v)");

    automate ("arp_oct", 1.0f);
    EXPECT_TRUE (waitUntil ([&] { return find<OctaveButton> (1).getToggleState(); }));
    EXPECT_FALSE (find<OctaveButton> (3).getToggleState());
    // Automation adds a lone "v". A button that wrote back while following it would add more.
    EXPECT_EQ (log.text, "(v)v");
}

TEST_F (Header, TheEnvelopeAmountIsDraggedOnlyWhileItHasASource)
{
    auto& amount = find<LadderEnvAmount>();
    // Without a source the drag must have no effect, so the amount stays at zero.
    drag (amount, { 0, -25 });
    EXPECT_EQ (amount.getValueText(), "0.0%");

    automate ("filter_env_source", 2.0f);
    ASSERT_TRUE (waitUntil ([&] { return amount.isEnabled(); }));

    // One pixel is one percent, so 25 pixels up give 0.25.
    drag (amount, { 0, -25 });
    EXPECT_NEAR (getValue ("filter_env_amount"), 0.25f, 1.0e-4f);
    EXPECT_EQ (amount.getValueText(), "+25.0%");

    // With ctrl held a pixel counts a tenth: 100 pixels add 0.1 to the 0.25.
    drag (amount, { 0, -100 }, mods::ctrl);
    EXPECT_NEAR (getValue ("filter_env_amount"), 0.35f, 1.0e-3f);

    wheel (amount, -3.0f);
    EXPECT_TRUE (waitUntil ([&] { return getValue ("filter_env_amount") <= -1.0f; }));
    EXPECT_EQ (amount.getValueText(), "-100.0%");

    automate ("filter_env_amount", 0.5f);
    EXPECT_TRUE (waitUntil ([&] { return amount.getValueText() == "+50.0%"; }));
}

TEST_F (Header, KnobsAreDisabledWhileTheirEffectIsOff)
{
    for (const auto& [switchID, knobID] :
         { std::pair { "filter_type", "filter_res" }, { "safety_limit", "safety_limit_hold" } })
    {
        automate (switchID, 1.0f);
        EXPECT_TRUE (waitUntil ([&, id = knobID] { return control (id).isEnabled(); }));
        automate (switchID, 0.0f);
        EXPECT_TRUE (waitUntil ([&, id = knobID] { return ! control (id).isEnabled(); }));
    }

    // Both switches are off by now. A new editor must show that from the start, without a change
    // to tell it, so nothing is awaited here.
    closeEditor();
    openEditor();
    EXPECT_FALSE (control ("filter_cutoff").isEnabled());
    EXPECT_FALSE (control ("safety_limit_release").isEnabled());
}

TEST_F (Header, ThePopupsOpenServeTheirParametersAndClose)
{
    click (find<EditButton> (0));
    EXPECT_EQ (find<DelaySettingsPopup>().getBounds(), juce::Rectangle (300, 350, 400, 300));
    expectKnobWorks ("delay_time");
    expectKnobWorks ("delay_feedback");
    expectSwitchWorks ("delay_sync");
    expectSwitchWorks ("delay_pingpong");

    // A click inside the popup leaves it open, and one elsewhere in the editor closes it.
    click ({ find<DelaySettingsPopup>(), 200, 200 });
    ASSERT_NE (openPopup(), nullptr);
    click ({ editor(), 20, 20 });
    EXPECT_EQ (openPopup(), nullptr);

    click (find<EditButton> (1));

    for (const auto* id : { "reverb_size", "reverb_damping", "reverb_width" })
        expectKnobWorks (id);

    expectSwitchWorks ("reverb_freeze");
    click (test::find<XButton> (find<ReverbSettingsPopup>()));
    EXPECT_EQ (openPopup(), nullptr);

    // Selecting the plate swaps the send knob, and the same edit button then opens the plate's
    // popup in place of the reverb's.
    click (find<ReverbPlateSelector>());
    EXPECT_FALSE (control ("reverb_send").isVisible());
    expectKnobWorks ("plate_send");
    click (find<EditButton> (1));

    for (const auto* id : { "plate_size", "plate_decay", "plate_damping", "plate_lowpass", "plate_predelay" })
    {
        // The popup must be large enough that none of its controls is cut off.
        EXPECT_TRUE (find<PlateSettingsPopup>().getLocalBounds().contains (control (id).getBounds()));
        expectKnobWorks (id);
    }
}

TEST_F (Header, AWholeDragIsOneUndoStep)
{
    // This is the state that the undo at the end has to bring back.
    takeUndoSnapshot();
    click (find<UndoButton>());

    press (control ("macro_1"));
    moveBy ({ 0, -30 });
    // A snapshot taken in mid-drag must not become a step of its own, or a single undo would stop
    // halfway and not at 0.
    takeUndoSnapshot();
    moveBy ({ 0, -30 });
    release();
    takeUndoSnapshot();
    ASSERT_GT (getValue ("macro_1"), 0.0f);
    EXPECT_EQ (find<hwk::PresetsWidget>().getText(), "Default :: Init *");

    // Only a left click may undo, so the value has to stay.
    rightClick (find<UndoButton>());
    EXPECT_GT (getValue ("macro_1"), 0.0f);

    click (find<UndoButton>());
    EXPECT_NEAR (getValue ("macro_1"), 0.0f, 1.0e-4f);
    EXPECT_EQ (find<hwk::PresetsWidget>().getText(), "Default :: Init");
}

TEST_F (Header, ClosingInMidDragEndsTheGestureAndLeavesUndoRunning)
{
    GestureLog log (parameter ("macro_1"));
    press (control ("macro_1"));
    ASSERT_TRUE (controller.getUndo().paused);
    // The editor goes away with the button still pressed, so no release will ever end the gesture
    // or resume undo.
    closeEditor();
    EXPECT_FALSE (controller.getUndo().paused);
    // Both ends are heard and no value, since the mouse never moved.
    EXPECT_EQ (log.text, "()");
}

TEST_F (Header, MacroNamesAreTypedLimitedAndUndone)
{
    takeUndoSnapshot();
    enterText (find<MacroLabel> (2), "abcdefghij0123456789XYZ");
    // Of the 23 characters typed, the first 20 are kept.
    EXPECT_EQ (processor.getMacroName (2), "abcdefghij0123456789");

    takeUndoSnapshot();
    click (find<UndoButton>());
    EXPECT_EQ (find<MacroLabel> (2).getText(), "-");

    doubleClick (find<MacroLabel> (0));
    typeText ("Ton");
    // A change message in the middle of typing must not reload the label, or the letters typed so
    // far would be lost.
    controller.sendSynchronousChangeMessage();
    typeText ("e");
    pressKey (juce::KeyPress::returnKey);
    EXPECT_EQ (processor.getMacroName (0), "Tone");
}

TEST_F (Header, TheLampShowsThePeaksThatTheLimiterCatches)
{
    addSamples ({ writeWav ("loud.wav", 48000, 1.0f) });
    automate ("gain", 12.0f);
    automate ("safety_limit", 1.0f);
    noteOn();
    // Makes sure that the output comes close to full scale before the lamp is expected to light.
    ASSERT_GT (render (4800).getMagnitude (0, 4800), 0.99f);
    EXPECT_TRUE (waitUntil ([&] { return find<LimiterLight>().getLevel() > 0.0f; }));
}

TEST (LimiterLamp, RisesForTenTicksAfterAClipAndFallsForTen)
{
    auto clipped = true;
    // The exchange reports a clip once and clears it, so the lamp must remember by itself how long
    // to rise.
    LimiterLight lamp ([&] { return std::exchange (clipped, false); });

    const auto levelAfter = [&] (int ticks)
    {
        // The ticks are made by hand, so the result does not depend on a running timer.
        for (int i = 0; i < ticks; ++i)
            lamp.timerCallback();

        return lamp.getLevel();
    };

    // The level moves by 0.1 a tick: ten ticks reach 1.0 and three more fall to 0.7. The second
    // clip lifts it from 0.7 and holds it at 1.0 for the rest of its ten ticks. Of the last 15
    // ticks ten reach zero, and the others must not take it below.
    EXPECT_FLOAT_EQ (levelAfter (10), 1.0f);
    EXPECT_FLOAT_EQ (levelAfter (3), 0.7f);
    clipped = true;
    EXPECT_FLOAT_EQ (levelAfter (10), 1.0f);
    EXPECT_FLOAT_EQ (levelAfter (15), 0.0f);
}
} // namespace
} // namespace zv::test
