/*
 * Tests the controls from outside, by mouse events and by the pixels they paint. The bound tests
 * share a fixture that places one control at a time in an editor, while the plug-in writes down as
 * text what its parameters' listeners are told, so that one string checks both what was sent and
 * in which order. The ring, knob and switch tests need no parameter and read the computed lights
 * or a picture.
 */
#include "support/Components.h"
#include "support/Input.h"
#include "support/Menus.h"
#include "support/Messages.h"
#include "uikit/UIKit.h"

#include <gtest/gtest.h>

namespace hwk::UIKit
{
namespace
{
using namespace zv::test;

/** A processor with one continuous and one two-state parameter that writes down what a host would hear. */
struct Plugin final : juce::AudioProcessorGraph, juce::AudioProcessorParameter::Listener
{
    // The state member is constructed before this body runs, so its parameters are already there
    // to listen to.
    Plugin()
    {
        for (auto* parameter : getParameters())
            parameter->addListener (this);
    }

    // A run of changes counts as one v, so a drag reads the same however many steps it takes.
    void parameterValueChanged (int, float) override { heard += heard.ends_with ('v') ? "" : "v"; }
    void parameterGestureChanged (int, bool starting) override { heard += starting ? "(" : ")"; }
    // Gives the value in the parameter's own units, 0 to 10 for the level.
    float get (const char* id) const { return *state.getRawParameterValue (id); }

    juce::AudioProcessorValueTreeState state {
        *this,
        nullptr,
        "State",
        { std::make_unique<juce::AudioParameterFloat> (juce::ParameterID ("level", 1), "Level", 0.0f, 10.0f, 2.0f),
          std::make_unique<juce::AudioParameterBool> (juce::ParameterID ("on", 1), "On", false) }
    };
    std::string heard;
};

struct Editor final : juce::AudioProcessorEditor
{
    explicit Editor (Plugin& plugin) : AudioProcessorEditor (plugin) { setSize (600, 500); }
};

class BoundControl : public testing::Test
{
protected:
    // Binds a new control in place of the last one and centres it at 300, 250, so its corner lies
    // at 250, 200. The record is cleared at the end, so that nothing sent while binding counts.
    // Parameters keep their values from one call to the next, so a test that loops over types has
    // to put them back itself.
    juce::Component& add (const char* parameter, ControlType type, bool toggleable = true)
    {
        bound = std::make_unique<ControlParameterAttachment> (plugin.state, parameter, type, toggleable);
        bound->setCentre (300, 250, 100, 100);
        editor.addAndMakeVisible (bound->getControl());
        plugin.heard.clear();
        return *bound->getControl();
    }

    // Destruction runs from the bottom up: the window and the binding go before the editor, and
    // the plug-in, whose state the binding uses, goes last.
    Plugin plugin;
    Editor editor { plugin };
    std::unique_ptr<ControlParameterAttachment> bound;
    Window window { editor };
};

TEST_F (BoundControl, ALeftDragAlongItsAxisIsOneGestureAndOtherButtonsDoNothing)
{
    const juce::Point up (0, -100), right (100, 0);
    const std::pair<ControlType, juce::Point<int>> cases[] {
        { ControlType::smallKnob, up },           { ControlType::bigKnobLight, up },
        { ControlType::metalKnob, up },           { ControlType::verticalMultiSwitch, up },
        { ControlType::horizontalSlider, right }, { ControlType::horizontalMultiSwitch, right },
    };

    for (const auto& [type, distance] : cases)
    {
        SCOPED_TRACE ((int) type);
        auto& control = add ("level", type);
        bound->slider->onMouseDown = [&] (auto&) { plugin.heard += "down"; };
        bound->slider->onMouseUp = [&] (auto&) { plugin.heard += "up"; };

        drag (control, distance);
        EXPECT_NEAR (plugin.get ("level"), 6.0f, 0.01f); // 100 of the 250 pixels that span the range

        drag (control, distance, mods::middleButton);
        doubleClick (control, mods::rightButton);
        // The middle drag and the right double click have added nothing. The order also shows that
        // the slider's own callbacks come first: down before the gesture opens, up before it
        // closes.
        EXPECT_EQ (plugin.heard, "down(vup)");

        // A double click returns to the default of 2, which is also where the next type has to
        // start: 2 plus 100 / 250 of the range of 10 makes the 6 above.
        doubleClick (control);
        EXPECT_NEAR (plugin.get ("level"), 2.0f, 0.01f);
    }
}

TEST_F (BoundControl, SwitchesFlipOnALeftReleaseWhileEnabled)
{
    for (const auto type : { ControlType::horizontalSwitch, ControlType::verticalSwitch, ControlType::iconButton })
    {
        SCOPED_TRACE ((int) type);
        auto& control = add ("on", type);

        rightClick (control);
        control.setEnabled (false);
        click (control);
        control.setEnabled (true);
        press (control);
        // A right click, a click while disabled and a left press that is still held have all sent
        // nothing.
        EXPECT_EQ (plugin.heard, "");

        release();
        EXPECT_EQ (plugin.heard, "(v)");
        EXPECT_EQ (plugin.get ("on"), 1.0f);

        // Switches back off, as the next type expects to find it.
        click (control);
        EXPECT_EQ (plugin.get ("on"), 0.0f);
    }

    // A button that is not toggleable leaves the parameter alone when clicked.
    click (add ("on", ControlType::iconButton, false));
    EXPECT_EQ (plugin.heard, "");
}

TEST_F (BoundControl, APushButtonIsOnWhileHeldEvenIfReleasedElsewhere)
{
    press (add ("on", ControlType::pushButton));
    EXPECT_EQ (plugin.get ("on"), 1.0f);

    // Twice the control's width, so the mouse is off it wherever the press was.
    moveBy ({ 200, 0 });
    release();
    EXPECT_EQ (plugin.get ("on"), 0.0f);
}

TEST_F (BoundControl, OnlyItsFaceTakesTheMouse)
{
    // Points in the control's own pixels, mostly a pixel or so either side of an edge: the small
    // knob takes the mouse at x 83 but no longer at 84.
    const struct
    {
        ControlType type;
        juce::Point<int> inside, outside;
    } cases[] {
        { ControlType::smallKnob, { 83, 50 }, { 84, 50 } },
        { ControlType::bigKnob, { 50, 31 }, { 50, 30 } },
        { ControlType::metalKnob, { 73, 73 }, { 74, 74 } },
        { ControlType::horizontalSwitch, { 4, 11 }, { 3, 50 } },
        { ControlType::horizontalSwitch, { 96, 89 }, { 50, 10 } },
        { ControlType::verticalSwitch, { 16, 11 }, { 15, 50 } },
        { ControlType::horizontalMultiSwitch, { 11, 50 }, { 10, 50 } },
        { ControlType::verticalMultiSwitch, { 50, 4 }, { 50, 3 } },
        { ControlType::pushButton, { 82, 50 }, { 83, 50 } },
        { ControlType::iconButton, { 86, 50 }, { 87, 50 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ((int) c.type);
        auto& control = add ("on", c.type);

        // The outside click has to come first, as the record is not cleared between the two.
        click ({ control, c.outside });
        EXPECT_EQ (plugin.heard, "");
        click ({ control, c.inside });
        EXPECT_NE (plugin.heard, "");
    }
}

TEST_F (BoundControl, AnUnknownParameterBindsNothingAndAnUnassignedTypeMakesNothing)
{
    drag (add ("missing", ControlType::smallKnob), { 0, -100 });
    // The slider itself still moves; it just has no parameter to tell.
    EXPECT_GT (bound->slider->getValue(), 0.0);
    EXPECT_EQ (plugin.heard, "");

    bound->setCentre (100, 50, 41, 41);
    // An odd size has a true middle pixel: 20 pixels lie on either side of 100, 50, which puts the
    // corner at 80, 30.
    EXPECT_EQ (bound->getKnob()->getBounds().toString(), "80 30 41 41");

    // These codes have no control behind them. The attachment can still be made and placed, but
    // its parts stay null.
    for (const auto code : { -1, 5, 9, 14 })
    {
        ControlParameterAttachment nothing (plugin.state, "level", (ControlType) code);
        nothing.setCentre (1, 1, 1, 1);
        EXPECT_TRUE (! nothing.getControl() && ! nothing.sliderAttachment && ! nothing.buttonAttachment);
    }
}

TEST_F (BoundControl, TheValueBubbleStaysBesideTheKnobsFaceOrAtItsSpot)
{
    LeftPopupsLaF look;
    auto& knob = add ("level", ControlType::bigKnob);
    knob.setLookAndFeel (&look);

    // The bubble's bounds reach 5 pixels past its tip, and the ring's radius is 22.
    const std::pair<std::optional<juce::Point<int>>, int> cases[] { { {}, 300 - 22 + 5 }, { { { 10, 50 } }, 260 + 5 } };

    // The right edge is due at 283 beside the ring. With a spot it is due at 265, since x 10 in a
    // control that starts at 250 is 260 in the editor.
    for (const auto& [spot, expectedRight] : cases)
    {
        bound->getKnob()->enableValueBubble (&editor, spot);
        press (knob);
        moveBy ({ 0, -60 });
        // Looked up before the release, while the drag still shows the bubble.
        EXPECT_EQ (find<juce::BubbleComponent> (editor).getRight(), expectedRight);
        release();
    }

    // The look is local to this test but the knob belongs to the fixture and outlives it, so the
    // knob has to let go of it first.
    knob.setLookAndFeel (nullptr);
}

TEST_F (BoundControl, ItsMenuOpensAtTheMouseInsideTheEditorAndDiesWithIt)
{
    auto& widget = add ("on", ControlType::horizontalSwitch);
    auto chosen = 0;

    juce::PopupMenu sizes, menu;
    sizes.addItem (2, "Small", true, true);
    sizes.addItem (3, "Large", false);
    menu.addItem (1, "Plain");
    menu.addSeparator();
    menu.addSubMenu ("Size", sizes);
    bound->button->onClick = [&]
    { menu.showMenuAsync (makeDropdownMenuOptions (widget), [&] (int id) { chosen = id; }); };

    click ({ widget, 20, 30 });
    ASSERT_TRUE (isMenuOpen());
    EXPECT_EQ (juce::Component::getCurrentlyModalComponent()->getParentComponent(), &editor);
    // The click at 20, 30 in the control is 270, 230 in the editor, and the menu's corner may be
    // under 4 pixels from there.
    EXPECT_LT (juce::Component::getCurrentlyModalComponent()->getPosition().getDistanceFrom ({ 270, 230 }), 4);
    EXPECT_EQ (menuTexts(), (Texts { "Plain", "Size" }));
    EXPECT_EQ (tickedMenuTexts ({ "Size" }), Texts { "Small" });
    EXPECT_EQ (disabledMenuTexts ({ "Size" }), Texts { "Large" });
    chooseFromSubMenu ({ "Size" }, "Small");
    EXPECT_EQ (chosen, 2);

    click (widget);
    // Destroys the control under its open menu. The variable still holds 2 from the first choice,
    // so the 0 expected below has to come from the callback, which gets 0 when a menu closes
    // without a choice.
    bound.reset();
    chooseFromMenu ("Plain");
    EXPECT_EQ (chosen, 0);
    EXPECT_FALSE (isMenuOpen());
}

// At 10, filling from the start lights the six dots with thresholds from -90 to 10, and filling to
// the end the four from 10 to 70, so the dot at the value is lit in both. The bipolar modes fill
// outwards from the middle dot, index 4: -50 lights 2 to 4, and 30 lights 4 to 6.
TEST (DotRing, LightsTheDotsOfEachMode)
{
    // Nine dots for -90 to 90: their thresholds are -90, -70 ... 70. A capital is fully lit, a small letter partly.
    const std::tuple<DotMode, double, const char*> cases[] {
        { DotMode::unlit, 90, "........." },
        { DotMode::fillFromStart, -90, "O........" },
        { DotMode::fillFromStart, 10, "OOOOOO..." },
        { DotMode::fillFromStart, 70, "OOOOOOOOO" },
        { DotMode::fillToEnd, 10, ".....OOOO" },
        { DotMode::bipolar, 0, "........." },
        { DotMode::bipolar, 90, "....GGGGG" },
        { DotMode::bipolar, -50, "..RRR...." },
        { DotMode::bipolarPlain, 30, "....OOO.." },
        { DotMode::bipolarReversed, 30, "....RRR.." },
        { DotMode::bipolarReversed, -90, "GGGGG...." },
        { DotMode::follow, 10, ".....O..." },
        { DotMode::followBipolar, 20, ".....gg.." },
        { DotMode::followBipolarReversed, -30, "...G....." },
    };

    for (const auto& [mode, value, expected] : cases)
    {
        // The angle follows the value at 1.5 degrees a unit: -90 gives 585 and 90 gives 855, the
        // two ends of the travel.
        const DotRing ring { mode, 9, 585.0, 855.0, 720.0 + 1.5 * value, -90.0, 90.0, value };
        std::string dots;

        for (int i = 0; i < ring.numDots; ++i)
        {
            const auto [colour, brightness] = ring.getLight (i);
            // Brightness chooses the text and the colour's number, 0 to 2, the letter in it:
            // colour 1 is a dot at 0, g at 0.5 and G at 1.
            dots += (brightness <= 0.0f ? "..." : brightness < 1.0f ? "ogr" : "OGR")[(int) colour];
        }

        EXPECT_EQ (dots, expected) << "mode " << (int) mode << " at " << value;
    }
}

TEST (Knob, PaintsItsPointerAndRingAtTheValueAndDimsThemWhenDisabled)
{
    SmallKnob knob;
    knob.setSize (361, 361);
    // Angles run clockwise from the top, so 270 points left and 450, a full turn past 90, points
    // right. Both ends then lie on the middle row, y 180, of the 361 pixel picture.
    knob.setTravel (270.0, 450.0);
    knob.setRing (3, DotMode::fillFromStart);

    const auto glowsAt = [&] (int x, int y)
    {
        const auto colour = takePicture (knob).getPixelAt (x, y);
        // White and grey have no saturation, so they do not pass for a glow however bright they
        // are.
        return colour.getRed() > 200 && colour.getSaturation() > 0.3f;
    };

    const auto leftPointer = 120, rightPointer = 240, leftDot = 68, rightDot = 293;
    EXPECT_TRUE (glowsAt (leftPointer, 180) && glowsAt (leftDot, 180));
    EXPECT_FALSE (glowsAt (rightPointer, 180) || glowsAt (rightDot, 180));

    knob.setValue (knob.getMaximum(), juce::dontSendNotification);
    EXPECT_TRUE (glowsAt (rightPointer, 180) && glowsAt (rightDot, 180));

    // The value is still at the maximum, where both of the spots below would glow if the knob were
    // enabled.
    knob.setEnabled (false);
    EXPECT_FALSE (glowsAt (rightPointer, 180) || glowsAt (leftDot, 180));

    EXPECT_LT (takePicture (knob).getPixelAt (180, 180).getBrightness(), 0.4f);
    // The knob stays disabled, so the light face has to show in that state too.
    knob.setLight (true);
    EXPECT_GT (takePicture (knob).getPixelAt (180, 180).getBrightness(), 0.6f);
}

TEST (Switch, ShowsOnAndTheMaximumAtTheRightOrTheTop)
{
    HorizontalSwitch horizontal;
    VerticalSwitch vertical;
    HorizontalMultiSwitch horizontalMulti;
    VerticalMultiSwitch verticalMulti;

    for (const auto isOn : { false, true })
    {
        horizontal.setToggleState (isOn, juce::dontSendNotification);
        vertical.setToggleState (isOn, juce::dontSendNotification);
        // 10 is the top of a slider's default range.
        horizontalMulti.setValue (isOn ? 10.0 : 0.0);
        verticalMulti.setValue (isOn ? 10.0 : 0.0);

        // Sizes and paints the control anew at each call, so the picture shows the state set just
        // above.
        const auto showsHandle = [] (juce::Component& control, int width, int height, int x, int y)
        {
            control.setSize (width, height);
            return takePicture (control).getPixelAt (x, y).getBrightness() > 0.5f;
        };

        // The spots lie near the right end, x 50 of 60, and near the top, y 8 of 60. They must be
        // bright when on and dark when off, so a handle drawn at the wrong end fails both rounds.
        EXPECT_EQ (showsHandle (horizontal, 60, 20, 50, 9), isOn);
        EXPECT_EQ (showsHandle (horizontalMulti, 60, 20, 50, 9), isOn);
        EXPECT_EQ (showsHandle (vertical, 20, 60, 10, 8), isOn);
        EXPECT_EQ (showsHandle (verticalMulti, 20, 60, 10, 8), isOn);
    }
}
} // namespace
} // namespace hwk::UIKit
