#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace hwk::Utils
{
/** Splits at ";" and "," outside quote marks, trims the tokens and drops the empty ones. */
juce::StringArray tokenise (const juce::String& text);

/** Lays out and repaints a component and everything inside it. Null is allowed. */
void relayoutAll (juce::Component* component);
} // namespace hwk::Utils
