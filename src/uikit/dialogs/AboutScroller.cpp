/*
 * Lays the text out at a given width, once to find the height the strip needs and again to paint
 * it.
 */
#include "uikit/dialogs/AboutScroller.h"

#include "uikit/look/Fonts.h"

namespace hwk
{
namespace
{
constexpr int spaceBelowText = 20;
} // namespace

AboutScroller::AboutScroller()
{
    // Clicks fall through to the parent, which AboutWindow needs to change the speed.
    setInterceptsMouseClicks (false, false);
    setBufferedToImage (true);
}

void AboutScroller::setText (const juce::String& newText)
{
    text = newText;
    fitToWidth (getWidth());
    repaint();
}

void AboutScroller::fitToWidth (int width)
{
    // Before the first layout the width is 0; setText then just stores the text, and a later call
    // fits it.
    if (width > 0)
        setSize (width, (int) layOutText (width).getHeight() + spaceBelowText);
}

void AboutScroller::paint (juce::Graphics& g)
{
    layOutText (getWidth()).draw (g, getLocalBounds().toFloat());
}

juce::TextLayout AboutScroller::layOutText (int width) const
{
    juce::AttributedString attributed;
    attributed.setJustification (juce::Justification::topLeft);
    attributed.append (text, Fonts::regular(), juce::Colours::white);

    juce::TextLayout layout;
    layout.createLayout (attributed, (float) width);
    return layout;
}
} // namespace hwk
