/*
 * Checks the look and feel through its fonts, tooltips and menu items, then paints a sheet with
 * all the kinds of control at three scales. The menu test finds what was drawn by comparing two
 * pictures that differ in one thing. The sheet lays its controls out in unscaled units, wraps them
 * into rows and scales each rectangle at the end. One small test covers the splitting of text into
 * tokens.
 */
#include "support/Components.h"
#include "uikit/UIKit.h"

#include <BinaryData.h>
#include <gtest/gtest.h>

namespace hwk::UIKit
{
namespace
{
using namespace zv::test;

TEST (HouseLook, UsesTheEmbeddedTypefaceInFourWeights)
{
    auto lastWidth = 0.0f;

    for (const auto& font : { Fonts::regular(), Fonts::semiBold(), Fonts::bold(), Fonts::extraBold() })
    {
        const auto width = juce::GlyphArrangement::getStringWidth (font, "Sample list");
        EXPECT_TRUE (font.getTypefaceName().startsWith ("Open Sans"));
        // Each weight must be wider than the one before. Two weights that fell back to the same
        // typeface would be equally wide and fail. The exchange stores the new width and gives the
        // old one to compare with.
        EXPECT_GT (width, std::exchange (lastWidth, width));
    }

    EXPECT_TRUE (HWKLaF().getTypefaceForFont (juce::FontOptions()) == Fonts::regular().getTypefacePtr());
}

TEST (HouseLook, TooltipsOpenTowardsTheMiddleAndWrap)
{
    HWKLaF look;
    const juce::Rectangle area (1000, 800);

    // Near the lower right corner, the tip ends 12 pixels left of the mouse and 6 above it. Near
    // the upper left, it starts 24 to the right and 6 below.
    EXPECT_EQ (look.getTooltipBounds ("Tip", { 900, 700 }, area).getBottomRight(), juce::Point (888, 694));
    EXPECT_EQ (look.getTooltipBounds ("Tip", { 100, 100 }, area).getPosition(), juce::Point (124, 106));

    // The text has 330 characters and would be far wider than 414 pixels on one line, so it must
    // grow in height.
    const auto wrapped = look.getTooltipBounds (juce::String::repeatedString ("many words ", 30), {}, area);
    EXPECT_LE (wrapped.getWidth(), 414);
    EXPECT_GT (wrapped.getHeight(), 30);
}

TEST (HouseLook, AMenuItemShowsItsTickBesideItsIconWithoutTouchingIt)
{
    // Without a text, what an item draws is its tick and its icon.
    const auto draw = [] (bool ticked, bool highlighted, int height)
    {
        const auto icon = createIcon (BinaryData::icon_play_forward_svg);
        juce::Image image (juce::Image::ARGB, 150, height, true);
        juce::Graphics g (image);
        HWKLaF().drawPopupMenuItem (g, image.getBounds(), false, true, highlighted, ticked, false, {}, {}, icon.get(),
                                    nullptr);
        return image;
    };

    // Finds the columns in which two pictures differ. The second one lacks just the part that is
    // looked for, so everything else cancels out. The first hit sets the range, because joining it
    // to the empty one would make every range start at 0.
    const auto inkedColumns = [] (const juce::Image& image, const juce::Image& without)
    {
        juce::Range<int> columns;

        for (int x = 0; x < image.getWidth(); ++x)
            for (int y = 0; y < image.getHeight(); ++y)
                if (image.getPixelAt (x, y) != without.getPixelAt (x, y))
                    columns = columns.isEmpty() ? juce::Range (x, x + 1) : columns.getUnionWith (x);

        return columns;
    };

    for (const auto height : { 18, 22, 30 })
    {
        const juce::Image blank (juce::Image::ARGB, 150, height, true);
        const auto tick = inkedColumns (draw (true, false, height), draw (false, false, height));
        const auto icon = inkedColumns (draw (false, false, height), blank);

        SCOPED_TRACE (height);
        // An empty range would make the distance below meaningless, so the test stops here when
        // the tick or the icon was not drawn.
        ASSERT_FALSE (tick.isEmpty() || icon.isEmpty());
        EXPECT_GE (icon.getStart() - tick.getEnd(), 2);
        // On a highlighted item, the tick must still stand out from its background.
        EXPECT_FALSE (looksTheSame (draw (true, true, height), draw (false, true, height)));
    }
}

TEST (Utils, TokenisesOutsideQuoteMarks)
{
    // Semicolons and commas part the tokens, spaces around them go, and the empty one between two
    // commas is dropped. The quoted part keeps its semicolon and its quote marks.
    EXPECT_EQ (Utils::tokenise ("a; b,,'c;d' ").joinIntoString ("|"), "a|b|'c;d'");
}

/** Rows of every control in every state, at the sizes that the editor gives them. */
class ContactSheet final : public juce::Component
{
public:
    // The layout follows from the order of these calls, since each control goes next to the one
    // before. The rows need 730 of the 760 units of height: 550 for the knobs, 80 for the buttons
    // and 100 for the sliders.
    explicit ContactSheet (float uiScale) : scale (uiScale)
    {
        setSize (juce::roundToInt (width * scale), juce::roundToInt (760 * scale));

        for (const auto light : { false, true })
            addKnobs<SmallKnob> (100, light);

        addKnobs<SmallKnob> (70, false);
        addKnobs<MetalKnob> (100);

        // Six knobs of 180 take 1080 of the 1100 units, so the next control, 30 wide, wraps to a
        // new row without being told to.
        for (const auto light : { false, true })
            for (const auto value : { -60.0, 40.0, 100.0 })
                setUp (add<BigKnob> (180, 180, light), DotMode::bipolarReversed, value).setEnabled (value < 100.0);

        addSwitchesAndButtons();
    }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff23252a)); }

private:
    static constexpr int width = 1100;

    // Places a control to the right of the last one, or at the left below everything so far if it
    // would pass the right edge. The array owns it, so the returned reference holds as long as the
    // sheet.
    template <typename Control, typename... Arguments>
    Control& add (int controlWidth, int controlHeight, Arguments... arguments)
    {
        if (next.x + controlWidth > width)
            next = { 0, bottom };

        auto* control = new Control (arguments...);
        addAndMakeVisible (controls.add (control));
        // The position is scaled before it is rounded, so that errors do not add up along a row.
        // At 0.666, the eleventh knob of 100 starts at 666, not at ten times 67.
        control->setBounds (
            (juce::Rectangle (controlWidth, controlHeight).withPosition (next).toFloat() * scale).toNearestInt());
        bottom = std::max (bottom, next.y + controlHeight);
        next.x += controlWidth;
        return *control;
    }

    static KnobSlider& setUp (KnobSlider& knob, DotMode mode, double value)
    {
        // The range comes first, because a slider limits its value to the range that it has at
        // that moment.
        knob.setRange (-100.0, 100.0);
        knob.setValue (value);
        knob.setRing (dynamic_cast<MetalKnob*> (&knob) != nullptr ? 41 : 25, mode);
        return knob;
    }

    // Makes eleven knobs: eight modes, two turned hues and a disabled one. At size 100, they fill
    // a row of 1100 exactly. Even modes get a positive value and odd ones a negative value, so
    // that both sides of zero are drawn.
    template <typename Knob, typename... Arguments>
    void addKnobs (int size, Arguments... arguments)
    {
        for (const auto mode : { 0, 2, 3, 4, 5, 6, 7, 8 })
            setUp (add<Knob> (size, size, arguments...), (DotMode) mode, mode % 2 == 0 ? 55.0 : -70.0);

        for (const auto hue : { 60.0, -20.0 })
            setUp (add<Knob> (size, size, arguments...), DotMode::fillFromStart, 20.0).setHue (hue);

        setUp (add<Knob> (size, size, arguments...), DotMode::fillFromStart, 20.0).setEnabled (false);
        // Ends the row even if there is room left, as there is after eleven knobs of 70.
        next = { 0, bottom };
    }

    void addSwitchesAndButtons()
    {
        for (const auto isOn : { false, true })
        {
            // The entries of a braced list are evaluated from left to right, so the controls keep
            // this order on the sheet.
            for (auto* button : std::initializer_list<juce::Button*> {
                     &add<HorizontalSwitch> (30, 20), &add<HorizontalSwitch> (50, 30), &add<VerticalSwitch> (25, 45),
                     &add<PushButton> (60, 60), &add<IconButton> (80, 80, true) })
                button->setToggleState (isOn, juce::dontSendNotification);

            auto& held = add<IconButton> (80, 80, true);
            held.setToggleState (isOn, juce::dontSendNotification);
            held.setState (juce::Button::buttonDown);
        }

        next = { 0, bottom };

        for (const auto value : { 0.0, 5.0, 10.0 })
        {
            add<HorizontalMultiSwitch> (140, 25).setValue (value);
            add<VerticalMultiSwitch> (25, 100).setValue (value);
            add<HorizontalSlider> (180, 30).setValue (value);
        }
    }

    float scale;
    juce::Point<int> next;
    int bottom = 0;
    juce::OwnedArray<juce::Component> controls;
};

TEST (ContactSheet, EveryControlPaintsItsMiddleAtEveryScale)
{
    for (const auto scale : { 0.5f, 0.666f, 1.0f })
    {
        ContactSheet sheet (scale);
        takePicture (sheet, "controls at " + juce::String (scale));

        // Each control is pictured on its own, so the background of the sheet cannot pass for a
        // painted middle.
        for (auto* control : sheet.getChildren())
            EXPECT_GT (takePicture (*control).getPixelAt (control->getWidth() / 2, control->getHeight() / 2).getAlpha(),
                       200)
                << typeid (*control).name() << " at " << scale;
    }
}
} // namespace
} // namespace hwk::UIKit
