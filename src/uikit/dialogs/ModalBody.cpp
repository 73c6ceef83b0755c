/*
 * Paints a dialog's panel and places the caller's content in it. The flags given to setUp() drive
 * everything: they decide which texts paint() draws and how much room getInsetArea() sets aside
 * for the title and the buttons. The text and the content share that inset area, unless the
 * content is to fill the body. setUp() only repaints, so content is placed anew when resized()
 * next runs.
 */
#include "uikit/dialogs/ModalBody.h"

#include "uikit/look/Fonts.h"
#include "uikit/look/Palette.h"

namespace hwk
{
namespace
{
constexpr int sideMargin = 15, topMargin = 10, titleStrip = 30, buttonStrip = 20, gap = 5;
constexpr int anyButton = ModalFlags::okButton | ModalFlags::cancelButton;
} // namespace

void ModalBody::setUp (const juce::String& newTitle, const juce::String& newText, int newFlags)
{
    title = newTitle;
    text = newText;
    modalFlags = newFlags;
    repaint();
}

void ModalBody::setContent (juce::Component* newContent)
{
    // The pointer turns null when the caller deletes the content, and both calls then do nothing.
    removeChildComponent (content);
    content = newContent;
    addAndMakeVisible (content);
}

int ModalBody::getHeightNeeded (int width) const
{
    juce::TextLayout layout;
    layout.createLayout (juce::AttributedString (text), (float) (width - 2 * sideMargin));

    // With a title, an OK button and a text 38.2 pixels high, this gives 20 + 39 + 30 + 25 = 114.
    return 2 * topMargin + (int) std::ceil (layout.getHeight()) + (hasAny (ModalFlags::title) ? titleStrip : 0)
           + (hasAny (anyButton) ? buttonStrip + gap : 0);
}

void ModalBody::paint (juce::Graphics& g)
{
    g.setColour (surfaceColour);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 2.0f);
    g.setColour (juce::Colours::white);

    if (hasAny (ModalFlags::text))
    {
        g.setFont (Fonts::regular().withHeight (10.0f));
        g.drawFittedText (text, getInsetArea(), juce::Justification::topLeft, 100);
    }

    if (hasAny (ModalFlags::title))
    {
        g.setFont (Fonts::semiBold().withHeight (15.0f));
        g.drawText (title, getLocalBounds().reduced (topMargin).withHeight (20), juce::Justification::topLeft);
    }
}

void ModalBody::resized()
{
    if (content != nullptr)
        content->setBounds (hasAny (ModalFlags::contentFillsBody) ? getLocalBounds() : getInsetArea());
}

// A body of 300 by 100 with a title and a button leaves 270 by 20 at (15, 45).
juce::Rectangle<int> ModalBody::getInsetArea() const
{
    auto area = getLocalBounds().reduced (sideMargin, topMargin);
    area.removeFromTop (hasAny (ModalFlags::title) ? titleStrip : 0);
    area.removeFromBottom (hasAny (anyButton) ? buttonStrip : 0);
    area.removeFromTop (gap);
    area.removeFromBottom (gap);
    return area;
}
} // namespace hwk
