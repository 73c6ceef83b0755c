#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace hwk
{
/** A new drawing from the text of an embedded SVG document, such as `BinaryData::icon_dice_svg`. */
std::unique_ptr<juce::Drawable> createIcon (const char* svgText);
} // namespace hwk
