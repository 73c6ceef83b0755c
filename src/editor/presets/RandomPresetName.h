#pragma once

#include <juce_core/juce_core.h>

namespace zv
{
/** A name for a sound that has none: an adjective and a noun, such as "Cheerful Kangaroos". */
juce::String generateRandomPresetName (juce::Random random = {});
} // namespace zv
