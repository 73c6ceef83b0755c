#pragma once

#include <juce_core/juce_core.h>

/** The texts in the value bubbles of the row editors and the insert panels. */
namespace zv::knobText
{
/** "12.5%" for 0.125. */
juce::String percent (double fraction);

/** "+25.0%", "0.0%", "-50.0%". */
juce::String signedPercent (double fraction);

/** "45%" for 0.456, and "46%" for 0.4596. */
juce::String wholePercent (double fraction);

/** "99%" for 0.999. */
juce::String truncatedPercent (double fraction);

juce::String oneDecimal (double value);
} // namespace zv::knobText
