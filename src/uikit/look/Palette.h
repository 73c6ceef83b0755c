#pragma once

#include <juce_graphics/juce_graphics.h>

namespace hwk
{
/** Marks whatever is selected, active, hovered or dragged, in every skin. */
inline const juce::Colour accentColour { 0xffefa521 };

/** The face of dialogs, buttons and text fields. */
inline const juce::Colour surfaceColour { 0xff222222 };

/** Menus, tooltips, value bubbles and text under the mouse. */
inline const juce::Colour popupGrey { 0xf0aaaaaa };

/** Disabled text and the window's corner grip. */
inline const juce::Colour mutedGrey { 0xff444444 };
} // namespace hwk
