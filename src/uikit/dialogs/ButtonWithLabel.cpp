/*
 * Builds a button from an icon and a word, and computes its size from the bold font and the label.
 * setContent prepares one tinted icon for each of the two colours, and paintButton picks the icon
 * and the text colour by the same hover test. The OK and Cancel buttons differ only in what they
 * pass to setContent.
 */
#include "uikit/dialogs/ButtonWithLabel.h"

#include "uikit/images/Icons.h"
#include "uikit/look/Fonts.h"

#include <BinaryData.h>

namespace hwk
{
namespace
{
constexpr int labelGap = 3;
constexpr float disabledOpacity = 0.3f;

std::unique_ptr<juce::Drawable> tinted (const juce::Drawable& icon, juce::Colour colour)
{
    // replaceColour changes the drawable in place, so the caller's icon is copied; it can then be
    // tinted twice from the same white.
    auto copy = icon.createCopy();
    copy->replaceColour (juce::Colours::white, colour);
    return copy;
}
} // namespace

ButtonWithLabel::ButtonWithLabel() : LeftClickOnly (juce::String())
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void ButtonWithLabel::setContent (const juce::Drawable& icon, const juce::String& label, juce::Colour normal,
                                  juce::Colour hover)
{
    normalIcon = tinted (icon, normal);
    hoverIcon = tinted (icon, hover);
    normalColour = normal;
    hoverColour = hover;
    setButtonText (label);

    const auto font = Fonts::bold();
    const auto height = juce::roundToInt (font.getHeight());
    // The icon takes a square as high as the font: with a height of 16 and a label 30 wide, the
    // button is 16 + 3 + 30 = 49 by 16.
    setSize (height + labelGap + juce::GlyphArrangement::getStringWidthInt (font, label), height);
}

void ButtonWithLabel::enablementChanged()
{
    LeftClickOnly::enablementChanged();
    setMouseCursor (isEnabled() ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor);
}

void ButtonWithLabel::paintButton (juce::Graphics& g, bool highlighted, bool)
{
    const auto hovered = highlighted && isEnabled();
    const auto opacity = isEnabled() ? 1.0f : disabledOpacity;
    auto area = getLocalBounds();
    const auto iconArea = area.removeFromLeft (getHeight()).toFloat();

    // Both icons are null until setContent has been called.
    if (const auto& icon = hovered ? hoverIcon : normalIcon)
        icon->drawWithin (g, iconArea, juce::RectanglePlacement::centred, opacity);

    g.setColour ((hovered ? hoverColour : normalColour).withMultipliedAlpha (opacity));
    g.setFont (Fonts::bold());
    g.drawText (getButtonText(), area.withTrimmedLeft (labelGap), juce::Justification::centredLeft);
}

OKButton::OKButton()
{
    setContent (*createIcon (BinaryData::icon_check_svg), "OK", juce::Colour (0xff0cca23), juce::Colour (0xff4bd75c));
}

CancelButton::CancelButton()
{
    setContent (*createIcon (BinaryData::icon_cross_svg), "Cancel", juce::Colour (0xffde1919),
                juce::Colour (0xffe44747));
}
} // namespace hwk
