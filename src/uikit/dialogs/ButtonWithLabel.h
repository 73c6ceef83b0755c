#pragma once

#include "uikit/controls/LeftClickOnly.h"

#include <memory>

namespace hwk
{
/** A coloured icon with a word beside it. It sizes itself. */
class ButtonWithLabel : public UIKit::LeftClickOnly<juce::Button>
{
public:
    ButtonWithLabel();

    /** White in the icon takes the colours. */
    void setContent (const juce::Drawable& icon, const juce::String& label, juce::Colour normal, juce::Colour hover);

    void enablementChanged() override;
    void paintButton (juce::Graphics&, bool highlighted, bool down) override;

private:
    std::unique_ptr<juce::Drawable> normalIcon, hoverIcon;
    juce::Colour normalColour, hoverColour;
};

class OKButton final : public ButtonWithLabel
{
public:
    OKButton();
};

class CancelButton final : public ButtonWithLabel
{
public:
    CancelButton();
};
} // namespace hwk
