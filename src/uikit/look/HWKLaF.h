/*
 * Supplies the drawing and measuring that JUCE components ask of their LookAndFeel, and leaves the
 * rest to LookAndFeel_V4. Most overrides get what they need as arguments. Popup menus are the
 * exception: the overrides whose names end in WithOptions receive the menu's options, while
 * getPopupMenuFont and drawPopupMenuItem do not, so the scale passes between them through a
 * member.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace hwk
{
/** The house look: dark and square, in the embedded typeface. It must outlive the components that use it. */
class HWKLaF : public juce::LookAndFeel_V4
{
public:
    HWKLaF();

    juce::Path getTickShape (float height) override;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& background, bool highlighted,
                               bool down) override;
    void drawTickBox (juce::Graphics&, juce::Component&, float x, float y, float width, float height, bool ticked,
                      bool enabled, bool highlighted, bool down) override;
    void drawTextEditorOutline (juce::Graphics&, int width, int height, juce::TextEditor&) override;
    void drawBubble (juce::Graphics&, juce::BubbleComponent&, const juce::Point<float>& tip,
                     const juce::Rectangle<float>& body) override;
    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutKeyText, const juce::Drawable* icon,
                            const juce::Colour* textColour) override;
    // Menus are drawn at the scale of the window that they open in; these set it for the calls that they make.
    juce::Font getPopupMenuFont() override;
    int getPopupMenuBorderSizeWithOptions (const juce::PopupMenu::Options&) override;
    // Answers through idealWidth and idealHeight. The menu lays out its rows from these before it
    // draws them, so text has to be measured here at the font size in which it is drawn later.
    void getIdealPopupMenuItemSizeWithOptions (const juce::String& text, bool isSeparator, int standardMenuItemHeight,
                                               int& idealWidth, int& idealHeight,
                                               const juce::PopupMenu::Options&) override;
    void drawPopupMenuItemWithOptions (juce::Graphics&, const juce::Rectangle<int>& area, bool isHighlighted,
                                       const juce::PopupMenu::Item&, const juce::PopupMenu::Options&) override;
    void drawPopupMenuSectionHeaderWithOptions (juce::Graphics&, const juce::Rectangle<int>& area,
                                                const juce::String& sectionName,
                                                const juce::PopupMenu::Options&) override;

    void drawComboBox (juce::Graphics&, int width, int height, bool down, int buttonX, int buttonY, int buttonWidth,
                       int buttonHeight, juce::ComboBox&) override;
    void drawCornerResizer (juce::Graphics&, int width, int height, bool mouseOver, bool dragging) override;

    juce::Font getSliderPopupFont (juce::Slider&) override;
    // The int is a BubbleComponent::BubblePlacement. PopupsLaF overrides this again to hold one
    // side.
    int getSliderPopupPlacement (juce::Slider&) override;

    // The size returned here comes back to drawTooltip as width and height, so both must lay out
    // the text alike.
    juce::Rectangle<int> getTooltipBounds (const juce::String& text, juce::Point<int> screenPosition,
                                           juce::Rectangle<int> parentArea) override;
    void drawTooltip (juce::Graphics&, const juce::String& text, int width, int height) override;

private:
    // One value for the object, not one for each menu, so it means something only during a call
    // that has just set it. At 1 menus are unscaled.
    float menuScale = 1.0f;
};
} // namespace hwk
