/*
 * Shows a sample row's play mode as an icon with a label and offers the modes in two submenus,
 * plain and stretching. Binding a row reads its mode, and setMode then refreshes the icon and
 * tooltip that painting and the menu rely on. A chosen item only writes to the controller, so the
 * cell shows the new mode at the next showRow.
 */
#include "lists/cells/PlayModeDropdown.h"

#include "uikit/images/Icons.h"

#include <BinaryData.h>

namespace zv
{
namespace
{
/** A way of moving through the sample; each is a plain mode and a stretching one. */
struct Motion
{
    const char* menuText;
    const char* tooltip;
    const char* label;
    const char* stretchLabel;
    // The address of the BinaryData pointer, followed only when an icon is created, so the table
    // does not depend on that pointer being initialised first.
    const char* const* iconSvg;
};

// The order must match PlayMode: findMotion uses the mode's number as an index, and createModeMenu
// turns an index back into a mode.
const Motion motions[] {
    { "Forward", "Forwards", "Forward", "Fwd. Str", &BinaryData::icon_play_forward_svg },
    { "Reverse", "Reverse", "Reverse", "Rev. Str.", &BinaryData::icon_play_reverse_svg },
    { "Loop", "Loop", "Loop", "Loop Str.", &BinaryData::icon_play_loop_svg },
    { "Ping-pong", "Ping-pong Loop", "PingPong", "PPong Str.", &BinaryData::icon_play_ping_pong_svg },
    { "Loop Legato", "Loop Legato", "Loop Leg.", "Lp. Lg. St.", &BinaryData::icon_play_loop_svg },
    { "Ping-pong Legato", "Ping-pong Loop Legato", "PingPong L.", "PPng L. St. ",
      &BinaryData::icon_play_ping_pong_svg },
};

constexpr int numMotions = (int) std::size (motions);

const Motion* findMotion (PlayMode mode)
{
    const auto index = (int) withoutStretch (mode);
    return juce::isPositiveAndBelow (index, numMotions) ? &motions[index] : nullptr;
}
} // namespace

void PlayModeDropdown::showRow (int newRow)
{
    // The row must be set first, since getShownRow and isMixed depend on it.
    RowDropdown::showRow (newRow);
    setMode (controller.getSampleListState().getPlayMode (getShownRow()));
}

void PlayModeDropdown::setMode (PlayMode newMode)
{
    const auto* motion = findMotion (newMode);
    // Compared before mode is overwritten, or a change of mode would go unnoticed.
    const auto isIconStale = icon == nullptr || newMode != mode || iconColour != getTextColour();
    mode = newMode;

    if (motion == nullptr)
    {
        icon.reset();
    }
    else if (isIconStale)
    {
        iconColour = getTextColour();
        // Recolouring replaces black only, so a change of skin colour needs a fresh drawing and
        // not the one already recoloured.
        icon = hwk::createIcon (*motion->iconSvg);
        icon->replaceColour (juce::Colours::black, iconColour);
    }

    // Set even when the icon is kept, because the selection can become mixed without a change of
    // mode.
    if (motion == nullptr || isMixed())
        setTooltip ({});
    else
        setTooltip (juce::String (motion->tooltip) + (isStretching (mode) ? " (stretched)" : " (normal)"));
}

bool PlayModeDropdown::isMixed() const
{
    return getRow() == -1 && ! controller.selectionHasSamePlayMode();
}

void PlayModeDropdown::paint (juce::Graphics& g)
{
    drawUnboundBox (g, (float) getWidth() - 2.0f);
    setTextStyle (g, 14.0f);

    if (isMixed())
        g.drawText (mixedText, getLocalBounds(), juce::Justification::centred);
    else if (icon != nullptr)
        drawMode (g);
}

void PlayModeDropdown::drawMode (juce::Graphics& g) const
{
    auto labelArea = getLocalBounds();
    const auto iconColumn = labelArea.removeFromLeft (getWidth() / 5).toFloat();
    const auto isArrowhead = withoutStretch (mode) <= PlayMode::reverse;
    const auto iconArea = iconColumn.withTrimmedLeft (scaled (isArrowhead ? 4.0f : 3.0f))
                              .withTrimmedRight (isArrowhead ? 0.0f : scaled (-1.0f));
    // The pointer needs no check: paint comes here only with an icon, and setMode keeps one only
    // for a mode found in the table.
    const auto& motion = *findMotion (mode);

    // The longest labels are narrowed a little to fit a list's column.
    g.drawFittedText (isStretching (mode) ? motion.stretchLabel : motion.label,
                      labelArea.withTrimmedLeft (juce::roundToInt (scaled (3.0f))), juce::Justification::centred, 1);
    icon->drawWithin (g, iconArea, juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize,
                      1.0f);
}

juce::PopupMenu PlayModeDropdown::createMenu (int)
{
    // A mixed selection or a mode without a name leaves both submenus unticked.
    const auto hasMode = icon != nullptr && ! isMixed();

    juce::PopupMenu menu;
    menu.addSubMenu ("Normal", createModeMenu (PlayMode::forwards), true, nullptr, hasMode && ! isStretching (mode));
    menu.addSubMenu ("Stretch", createModeMenu (PlayMode::stretchForwards), true, nullptr,
                     hasMode && isStretching (mode));
    return menu;
}

juce::PopupMenu PlayModeDropdown::createModeMenu (PlayMode first)
{
    juce::PopupMenu menu;

    for (int i = 0; i < numMotions; ++i)
    {
        // The modes of each kind must be consecutive and in table order: index 1 gives the second
        // mode counted from first.
        const auto choice = PlayMode ((int) first + i);
        const auto choose = [this, choice] (int menuRow) { controller.setPlayModeForSelection (choice, menuRow); };

        menu.addItem (juce::PopupMenu::Item (motions[i].menuText)
                          .setTicked (choice == mode && ! isMixed())
                          .setImage (hwk::createIcon (*motions[i].iconSvg))
                          .setAction (onRow (choose)));
    }

    return menu;
}
} // namespace zv
