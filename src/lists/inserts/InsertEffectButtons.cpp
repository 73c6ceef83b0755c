/*
 * Draws the insert effect buttons and works out which one is lit. A button stores no state of its
 * own: isActive() asks the controller each time, so the painting, the cursor and the click
 * handling all go by the current list. The label and the colours come from a table indexed by the
 * insert type.
 */
#include "lists/inserts/InsertEffectButtons.h"

#include "uikit/look/Fonts.h"

namespace zv::InsertEffectButtons
{
namespace
{
// The value of the enum is the index, so a new insert type needs its entry at the same place in
// the table.
struct Look
{
    const char* label;
    const char* colourKey; // the skin also has it with "_hover" and "_active"
};

// In the order of InsertType.
constexpr Look looks[] { { "None", "ColourNoneButtonBG" },     { "Filter", "ColourFilterButtonBG" },
                         { "Phaser", "ColourPhaserButtonBG" }, { "Reverb", "ColourReverbButtonBG" },
                         { "Delay", "ColourDelayButtonBG" },   { "Crush", "ColourBitCrushButtonBG" } };
} // namespace

IEButtonBase::IEButtonBase (Controller& editController, InsertType insertType)
    : controller (editController), type (insertType)
{
    setName (looks[(size_t) type].label);
}

bool IEButtonBase::isActive() const
{
    // With no single row selected no button is lit, and the list is not asked about row -1.
    const auto row = controller.getSingleSelectedRow (ListType::sample);
    return row != -1 && controller.getSampleListState().getInsertType (row) == type;
}

int IEButtonBase::getLabelWidth() const
{
    // Measured in the font that paint() uses, so the width follows the UI scale.
    return (int) juce::GlyphArrangement::getStringWidth (getFont(), getName());
}

void IEButtonBase::mouseUp (const juce::MouseEvent& event)
{
    if (! isActive())
        Clickable::mouseUp (event);
}

juce::MouseCursor IEButtonBase::getMouseCursor()
{
    return isActive() ? juce::MouseCursor::NormalCursor : juce::MouseCursor::PointingHandCursor;
}

void IEButtonBase::paint (juce::Graphics& g)
{
    const auto active = isActive();
    // Being lit takes precedence over the mouse being over the button.
    const auto* suffix = active ? "_active" : isMouseOver() ? "_hover" : "";
    const auto area = getLocalBounds().toFloat();

    g.fillAll (layout->getSkinColour (juce::String (looks[(size_t) type].colourKey) + suffix));

    g.setColour (layout->getSkinColour ("ColourBlack"));
    // The right side is left open because the next button's left line closes it.
    g.drawLine ({ area.getTopLeft(), area.getTopRight() });
    g.drawLine ({ area.getTopLeft(), area.getBottomLeft() });
    g.drawLine ({ area.getBottomLeft(), area.getBottomRight() });

    // The last button closes the strip.
    if (type == InsertType::bitcrusher)
        g.drawLine ({ area.getTopRight(), area.getBottomRight() });

    g.setFont (getFont());
    g.setColour (active ? juce::Colour (0xcc000000) : layout->getSkinColour ("ColourWhite"));
    g.drawText (getName(), area, juce::Justification::centred);
}

juce::Font IEButtonBase::getFont() const
{
    return hwk::Fonts::readable (hwk::Fonts::regular().withHeight ((float) (15.0 * controller.getUIScale())));
}
} // namespace zv::InsertEffectButtons
