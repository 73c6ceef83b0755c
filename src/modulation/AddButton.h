#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zv
{
/** The small square with a plus sign that adds a modulation route. Message thread. */
class AddButton : public juce::Button
{
public:
    AddButton() : Button ("Add") {}

    /** The UI scale, which sets the thickness of the sign. */
    void setScale (float newScale) { scale = newScale; }

    void paintButton (juce::Graphics&, bool isHovered, bool isDown) override;

private:
    float scale = 0.666f;
};
} // namespace zv
