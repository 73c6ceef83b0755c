/*
 * Checks the layout reader through its public getters: lines of text go in, and each kind of entry
 * comes back by its name and type. The first two tests parse strings, and the second also loads a
 * fixture whose number overflows. The third runs named skins and plain files through one object to
 * show that each load replaces the one before. The last covers the shared instance, whose contents
 * vanish with its last holder.
 */
#include "platform/Folders.h"
#include "skin/LayoutHelperWrapper.h"
#include "support/BuildPaths.h"
#include "support/Scratch.h"

#include <gtest/gtest.h>

using Layout = hwk::LayoutHelperWrapper;

TEST (SkinLayout, ReadsEveryKindOfLine)
{
    Layout layout;
    // The separators \n, \r\n and \r each end a line here. The second "p" line wins over the
    // first, "3px" reads as 3, and the missing fourth number becomes 0. In "r" the word x counts
    // as 0 but keeps its place, so the 4 stays fourth.
    layout.parse ("p pos 9 9 9 9\n"
                  "p pos 1 -2 3px\r\n"
                  "r ratio 1.5 2 x 4\r"
                  "v value 0.25\n"
                  "c colour 300 -5 10 255\n"
                  "t string Hello%20World\n"
                  "on switch on\n"
                  "capital switch On\n"
                  "gap  pos 1 2 3 4\n"
                  "huge pos 99999999999999999999999 0 0 0");

    EXPECT_EQ (layout.getPosition ("p"), (Layout::Position { 1, -2, 3, 0 }));
    EXPECT_EQ (layout.getRatio ("r"), (Layout::Ratio { 1.5, 2.0, 0.0, 4.0 }));
    EXPECT_EQ (layout.getValue ("v"), 0.25);
    // Channels are clamped to 0..255 and alpha comes last in the text: 300 becomes ff, -5 becomes
    // 00, 10 becomes 0a and alpha 255 leads as ff.
    EXPECT_EQ (layout.getSkinColour ("c").getARGB(), 0xffff000au);
    EXPECT_EQ (layout.getString ("t"), "Hello World");
    EXPECT_TRUE (layout.getSwitch ("on"));
    EXPECT_FALSE (layout.getSwitch ("capital"));
    // Two spaces after the name leave no position under "gap", and names are case-sensitive, so
    // "P" does not find "p".
    EXPECT_EQ (layout.getPosition ("gap"), Layout::Position {});
    EXPECT_EQ (layout.getPosition ("P"), Layout::Position {});
    EXPECT_EQ (layout.getSkinColour ("absent").getARGB(), 0u);
    EXPECT_GT (layout.getPosition ("huge").a, 0);

    juce::Component component;
    layout.setBoundsScaled (component, "p", 0.666);
    // Scaling rounds down, not towards zero: 0.666 gives 0, -1.332 gives -2 and 1.998 gives 1.
    EXPECT_EQ (component.getBounds(), juce::Rectangle<int> (0, -2, 1, 0));
}

TEST (SkinLayout, ReadsTheLeadingDecimalNumberOfAToken)
{
    // Beyond what a double holds, written out digit by digit.
    const auto tinyWithoutExponent = "0." + std::string (400, '0') + "1";
    const auto hugeWithoutExponent = "1" + std::string (400, '0');

    // Magnitudes too large for a double end at 1.0e6 with their sign kept, those too small end at
    // 0, and a token with no leading number is 0. The mantissa counts too: 0.001e400 is still too
    // large and 1000e-400 still too small.
    const struct
    {
        const char* token;
        double value;
    } cases[] {
        { "2.5e2px", 250.0 },
        { "+7", 7.0 },
        { ".5", 0.5 },
        { "1e", 1.0 },
        { "1.5.5", 1.5 },
        { "-0.125", -0.125 },
        { "x", 0.0 },
        { "inf", 0.0 },
        { "nan", 0.0 },
        { "-", 0.0 },
        { "1e3082222222", 1.0e6 },
        { "-1e400", -1.0e6 },
        { "1e-400", 0.0 },
        { "0.0000e99999", 0.0 },
        { tinyWithoutExponent.c_str(), 0.0 },
        { hugeWithoutExponent.c_str(), 1.0e6 },
        { "0.001e400", 1.0e6 },
        { "1000e-400", 0.0 },
    };

    for (const auto& [token, value] : cases)
    {
        SCOPED_TRACE (token);
        Layout layout;
        // In the ratio the token stands between other numbers, so a misreading that swallowed or
        // split it would also move the 3 and the 4.
        layout.parse (juce::String ("v value ") + token + "\nr ratio 1 " + token + " 3 4");
        EXPECT_EQ (layout.getValue ("v"), value);
        EXPECT_EQ (layout.getRatio ("r"), (Layout::Ratio { 1.0, value, 3.0, 4.0 }));
    }

    // A number that a fuzzer found, with an exponent too long for an int.
    Layout layout;
    layout.loadFile (zv::test::sourceFolder()
                         .getChildFile ("tests/skin/fixtures/hostile/layout-value-of-a-ten-digit-exponent.data")
                         .getFullPathName());
    EXPECT_EQ (layout.getValue (""), 1.0e6);
}

TEST (SkinLayout, ASkinsFileReplacesTheBuiltInLayoutWhole)
{
    const auto file = zv::platform::skinFolder ("Mine").getChildFile ("layout.data");
    ASSERT_TRUE (file.create().wasOk() && file.replaceWithText ("macro_gap value 7"));

    Layout layout;

    // Neither name may load a file, so the built-in positions must be there after both.
    for (const auto* unusable : { "Absent", "../Skins/Mine" })
    {
        layout.loadSkin (unusable);
        EXPECT_EQ (layout.getPosition ("undo_button_position"), (Layout::Position { 697, 123, 0, 0 }));
        EXPECT_EQ (layout.getPosition ("options_menu_position"), (Layout::Position { 727, 51, 0, 0 }));
    }

    layout.loadSkin ("Mine");
    EXPECT_EQ (layout.getValue ("macro_gap"), 7.0);
    // Mine names only macro_gap; nothing is filled in from the built-in layout, so this position
    // reads as zeros.
    EXPECT_EQ (layout.getPosition ("undo_button_position"), Layout::Position {});

    // A failed load by path also drops the old entries: macro_gap goes from 7 to 0.
    layout.loadFile ("absent.data");
    EXPECT_EQ (layout.getValue ("macro_gap"), 0.0);
}

TEST (SkinLayout, IsSharedAndLivesOnlyWhileHeld)
{
    auto first = Layout::getInstance();
    first->parse ("v value 3");
    EXPECT_EQ (Layout::getInstance()->getValue ("v"), 3.0);

    // The handle used above ended with its statement, so this drops the last one and the next call
    // starts with an empty layout.
    first.reset();
    EXPECT_EQ (Layout::getInstance()->getValue ("v"), 0.0);
}
