#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace hwk
{
/** The strip of credits. It is drawn once into an image, so scrolling only moves a picture. */
class AboutScroller final : public juce::Component
{
public:
    AboutScroller();

    void setText (const juce::String& newText);

    /** Takes the width, and the height that the text needs at that width. */
    void fitToWidth (int width);

    void paint (juce::Graphics&) override;

private:
    juce::TextLayout layOutText (int width) const;

    juce::String text;
};
} // namespace hwk
