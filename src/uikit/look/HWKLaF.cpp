/*
 * Gives the framework's widgets their colours, shapes and fonts, and sizes popup menus and
 * tooltips. The constructor installs the colours and the default typeface; drawing code that asks
 * a component for a colour lets that component override the scheme. The popup menu methods that
 * receive options put their scale in menuScale while they run, because the framework code they
 * call comes back to getPopupMenuFont(), which receives no options. Measuring and drawing a
 * tooltip go through one layout function, so that the lines break alike in both.
 */
#include "uikit/look/HWKLaF.h"

#include "uikit/MenuOptions.h"
#include "uikit/look/Fonts.h"
#include "uikit/look/Palette.h"

namespace hwk
{
namespace
{
/** For the framework's `brighter` and `darker`: one step of shading. */
constexpr float shade = 0.4f;
constexpr float cornerSize = 2.0f;

// Text wider than 400 pixels wraps. The colour has no effect on the size, so a caller that only
// measures can pass any.
juce::TextLayout layOutTooltip (const juce::String& text, juce::Colour colour)
{
    juce::AttributedString attributed;
    attributed.setJustification (juce::Justification::centred);
    attributed.append (text, Fonts::regular().withHeight (11.0f), colour);

    juce::TextLayout layout;
    layout.createLayout (attributed, 400.0f);
    return layout;
}
} // namespace

HWKLaF::HWKLaF()
{
    const auto lightSurface = surfaceColour.brighter (shade);
    const auto black = juce::Colours::black, white = juce::Colours::white;

    // Colours that are not listed keep the values of the base class.
    const std::pair<int, juce::Colour> scheme[] {
        { juce::PopupMenu::backgroundColourId, popupGrey },
        { juce::PopupMenu::textColourId, black },
        { juce::TooltipWindow::backgroundColourId, popupGrey },
        { juce::TooltipWindow::textColourId, black },
        { juce::BubbleComponent::backgroundColourId, popupGrey },
        { juce::BubbleComponent::outlineColourId, black },
        { juce::TextEditor::backgroundColourId, surfaceColour },
        { juce::TextEditor::outlineColourId, surfaceColour },
        { juce::TextEditor::focusedOutlineColourId, lightSurface },
        { juce::TextEditor::textColourId, white },
        { juce::CaretComponent::caretColourId, white },
        { juce::TextButton::buttonColourId, surfaceColour },
        { juce::TextButton::buttonOnColourId, lightSurface },
        { juce::TextButton::textColourOffId, white },
        { juce::ListBox::backgroundColourId, surfaceColour },
        { juce::ComboBox::backgroundColourId, surfaceColour },
        { juce::ComboBox::outlineColourId, popupGrey },
        { juce::ScrollBar::thumbColourId, lightSurface },
    };

    for (const auto& [id, colour] : scheme)
        setColour (id, colour);

    // Text whose font names no typeface of its own is drawn with this one.
    setDefaultSansSerifTypeface (Fonts::regular().getTypefacePtr());
}

// Two thick strokes that overlap slightly at the lower corner, so that no notch shows between
// them. At height 10 they run from (0, 12) to (10.5, 20) and from (9.5, 20) to (20, 0).
juce::Path HWKLaF::getTickShape (float height)
{
    juce::Path tick;
    tick.addLineSegment ({ 0.0f, 1.2f * height, 1.05f * height, 2.0f * height }, 0.5f * height);
    tick.addLineSegment ({ 0.95f * height, 2.0f * height, 2.0f * height, 0.0f }, 0.5f * height);
    return tick;
}

void HWKLaF::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& background,
                                   bool highlighted, bool down)
{
    const auto width = (float) button.getWidth(), height = (float) button.getHeight();
    // Pressed wins over highlighted when both are set, and stands out more.
    const auto colour = down || highlighted ? background.contrasting (down ? 0.2f : 0.05f) : background;

    // The shading ends two thirds of the way down, and the rest is plain surface colour: a button
    // 30 pixels high is shaded over its top 20.
    g.setGradientFill (juce::ColourGradient::vertical (colour.darker (shade), 0.0f, surfaceColour, 0.666f * height));
    g.fillRect (button.getLocalBounds());

    // An edge that touches a neighbouring button gets no line, so that a row of connected buttons
    // reads as one block.
    const std::pair<bool, juce::Line<float>> edges[] {
        { button.isConnectedOnLeft(), { 0.0f, 0.0f, 0.0f, height } },
        { button.isConnectedOnRight(), { width, 0.0f, width, height } },
        { button.isConnectedOnTop(), { 0.0f, 0.0f, width, 0.0f } },
        { button.isConnectedOnBottom(), { 0.0f, height, width, height } },
    };

    g.setColour (button.findColour (juce::ComboBox::outlineColourId));

    for (const auto& [connected, line] : edges)
        if (! connected)
            g.drawLine (line);
}

void HWKLaF::drawTickBox (juce::Graphics& g, juce::Component& component, float x, float y, float width, float height,
                          bool ticked, bool, bool, bool)
{
    const juce::Rectangle box (x, y, width, height);
    g.setColour (component.findColour (juce::ToggleButton::tickDisabledColourId));
    g.drawRect (box);

    if (ticked)
    {
        // The height passed here only sets the shape's own units, because the path is then scaled
        // to fit the box. Proportions are not kept: a box of 20 by 20 gives a tick that fills 12
        // by 10.
        const auto tick = getTickShape (0.75f);
        g.setColour (component.findColour (juce::ToggleButton::tickColourId));
        g.fillPath (tick, tick.getTransformToScaleToFit (box.reduced (4.0f, 5.0f), false));
    }
}

void HWKLaF::drawTextEditorOutline (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    if (! editor.isEnabled())
        return;

    auto shadow = editor.findColour (juce::TextEditor::shadowColourId);

    // With true, focus in a child of the editor counts too. A read-only editor can hold the focus
    // but is not marked, as nothing can be typed there.
    if (editor.hasKeyboardFocus (true) && ! editor.isReadOnly())
    {
        g.setColour (editor.findColour (juce::TextEditor::focusedOutlineColourId));
        g.drawRect (0, 0, width, height);
        shadow = shadow.withMultipliedAlpha (0.75f);
    }

    g.setOpacity (1.0f);
    // The bevel is two pixels taller than the editor, so the outer two of its three bottom lines
    // fall below the edge and only the innermost lies inside.
    drawBevel (g, 0, 0, width, height + 2, 3, shadow, shadow);
}

void HWKLaF::drawBubble (juce::Graphics& g, juce::BubbleComponent& bubble, const juce::Point<float>& tip,
                         const juce::Rectangle<float>& body)
{
    juce::Path outline;
    // The half pixel inset centres the one pixel outline on whole pixels within the body. The
    // second rectangle is the room the bubble may use, and has to include the tip. The arrow's
    // base shrinks with small bodies: 100 by 40 gives the least of 15, 20 and 8, so 8.
    outline.addBubble (body.reduced (0.5f), body.getUnion ({ tip.x, tip.y, 1.0f, 1.0f }), tip, cornerSize,
                       juce::jmin (15.0f, 0.2f * body.getWidth(), 0.2f * body.getHeight()));

    g.setColour (bubble.findColour (juce::BubbleComponent::backgroundColourId));
    g.fillPath (outline);
    g.setColour (bubble.findColour (juce::BubbleComponent::outlineColourId));
    g.strokePath (outline, juce::PathStrokeType (1.0f));
}

// An item without an icon takes one call to the base class. An item with an icon takes two: the
// first paints the highlight and the tick over the full width, the second paints the icon, the
// text, the shortcut and the submenu arrow further right.
void HWKLaF::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                                bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                                const juce::String& shortcutKeyText, const juce::Drawable* icon,
                                const juce::Colour* textColour)
{
    auto itemArea = area;

    // An item with an icon is indented by the column that its tick takes, so that the two never touch. The
    // framework draws the two halves.
    if (icon != nullptr)
    {
        // The text, icon and arrow are withheld here, or they would appear twice. Without an icon
        // the base class is free to draw the tick, whose place an icon would otherwise take.
        LookAndFeel_V4::drawPopupMenuItem (g, area, isSeparator, isActive, isHighlighted, isTicked, false, {}, {},
                                           nullptr, textColour);

        // This repeats the base class's own sum for its tick column, so the two must stay in step.
        // An item 28 pixels high gives 26 / 1.3 = 20.
        const auto tickColumnWidth = (float) (area.getHeight() - 2) / 1.3f;
        itemArea.removeFromLeft (juce::roundToInt (tickColumnWidth));
    }

    const auto highlightedText = findColour (juce::PopupMenu::highlightedTextColourId);
    // The first call has already filled the highlight, so the second must not fill it again over
    // the tick. Told that the item is not highlighted, the base class would use the normal text
    // colour, so the highlighted one is passed explicitly.
    const auto highlightIsDrawn = icon != nullptr && isHighlighted && isActive;

    LookAndFeel_V4::drawPopupMenuItem (g, itemArea, isSeparator, isActive, isHighlighted && ! highlightIsDrawn,
                                       isTicked, hasSubMenu, text, shortcutKeyText, icon,
                                       highlightIsDrawn ? &highlightedText : textColour);
}

// The base class asks for this font while it measures and draws items, which is how the scale
// reaches the text.
juce::Font HWKLaF::getPopupMenuFont()
{
    const auto font = LookAndFeel_V4::getPopupMenuFont();
    return font.withHeight (font.getHeight() * menuScale);
}

int HWKLaF::getPopupMenuBorderSizeWithOptions (const juce::PopupMenu::Options& options)
{
    // A border of 2 becomes 3 at a scale of 1.5, and never less than 1 at small scales.
    return std::max (1, juce::roundToInt ((float) getPopupMenuBorderSize() * getMenuScale (options)));
}

void HWKLaF::getIdealPopupMenuItemSizeWithOptions (const juce::String& text, bool isSeparator,
                                                   int standardMenuItemHeight, int& idealWidth, int& idealHeight,
                                                   const juce::PopupMenu::Options& options)
{
    // Must come before the measuring call, which reads the scale through getPopupMenuFont(). The
    // old value returns when the method ends, so one menu's scale does not leak into the next.
    const juce::ScopedValueSetter scale (menuScale, getMenuScale (options));
    getIdealPopupMenuItemSize (text, isSeparator, standardMenuItemHeight, idealWidth, idealHeight);

    // A text's size follows from the font; a separator has a fixed one.
    if (isSeparator)
        idealHeight = std::max (1, juce::roundToInt ((float) idealHeight * menuScale));
}

void HWKLaF::drawPopupMenuItemWithOptions (juce::Graphics& g, const juce::Rectangle<int>& area, bool isHighlighted,
                                           const juce::PopupMenu::Item& item, const juce::PopupMenu::Options& options)
{
    // The same scale as in the measuring method, so that the text fits the item made for it.
    const juce::ScopedValueSetter scale (menuScale, getMenuScale (options));
    LookAndFeel_V4::drawPopupMenuItemWithOptions (g, area, isHighlighted, item, options);
}

void HWKLaF::drawPopupMenuSectionHeaderWithOptions (juce::Graphics& g, const juce::Rectangle<int>& area,
                                                    const juce::String& sectionName,
                                                    const juce::PopupMenu::Options& options)
{
    const juce::ScopedValueSetter scale (menuScale, getMenuScale (options));
    LookAndFeel_V4::drawPopupMenuSectionHeaderWithOptions (g, area, sectionName, options);
}

void HWKLaF::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int, juce::ComboBox& box)
{
    g.setColour (box.findColour (juce::ComboBox::backgroundColourId));
    g.fillRect (0, 0, width, height);
    g.setColour (box.findColour (juce::ComboBox::outlineColourId));
    g.drawRect (0, 0, width, height);

    // The division by 4 is in whole numbers. A height of 20 gives size 5: the arrow's flat top
    // starts 12.5 pixels from the right edge at y = 8, and its point is at y = 13.
    const auto size = (0.75f * (float) height - (float) (height / 4)) * 0.5f;
    const auto x = (float) width - 2.5f * size, y = 0.4f * (float) height;

    juce::Path arrow;
    arrow.addTriangle (x, y, x + 1.33f * size, y, x + 0.665f * size, y + size);
    g.setColour (box.findColour (juce::ComboBox::arrowColourId).withAlpha (box.isEnabled() ? 0.9f : 0.2f));
    g.fillPath (arrow);
}

void HWKLaF::drawCornerResizer (juce::Graphics& g, int width, int height, bool mouseOver, bool)
{
    const auto right = (float) width - 2.0f, bottom = (float) height - 2.0f;

    juce::Path grip;
    // Fills the lower right half of the corner, two pixels in from the edges: at 16 by 16 the
    // corners are (14, 2), (14, 14) and (2, 14).
    grip.addTriangle (right, 2.0f, right, bottom, 2.0f, bottom);
    g.setColour (mouseOver ? mutedGrey.brighter (shade) : mutedGrey);
    g.fillPath (grip);
}

juce::Font HWKLaF::getSliderPopupFont (juce::Slider&)
{
    return Fonts::semiBold().withHeight (12.0f);
}

int HWKLaF::getSliderPopupPlacement (juce::Slider&)
{
    return juce::BubbleComponent::left | juce::BubbleComponent::right;
}

juce::Rectangle<int> HWKLaF::getTooltipBounds (const juce::String& text, juce::Point<int> screenPosition,
                                               juce::Rectangle<int> parentArea)
{
    const auto layout = layOutTooltip (text, juce::Colours::black);
    const auto width = (int) (layout.getWidth() + 14.0f), height = (int) (layout.getHeight() + 6.0f);
    // The tip opens towards the middle of the parent area. In an area of 800 by 600 at the origin,
    // a tip of 100 by 20 for the position (700, 100) goes to x = 700 - 112 = 588 and y = 106.
    const auto x = screenPosition.x + (screenPosition.x > parentArea.getCentreX() ? -width - 12 : 24);
    const auto y = screenPosition.y + (screenPosition.y > parentArea.getCentreY() ? -height - 6 : 6);

    // Near an edge the tip is moved back inside, and one larger than the parent area is cut down
    // to it.
    return juce::Rectangle (x, y, width, height).constrainedWithin (parentArea);
}

void HWKLaF::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
{
    const auto bounds = juce::Rectangle (width, height).toFloat();

    g.setColour (findColour (juce::TooltipWindow::backgroundColourId));
    g.fillRoundedRectangle (bounds, cornerSize);
    g.setColour (findColour (juce::TooltipWindow::outlineColourId));
    g.drawRoundedRectangle (bounds.reduced (0.5f), cornerSize, 1.0f);
    // The layout is centred in the full bounds, which spreads the padding added by
    // getTooltipBounds() evenly round the text.
    layOutTooltip (text, findColour (juce::TooltipWindow::textColourId)).draw (g, bounds);
}
} // namespace hwk
