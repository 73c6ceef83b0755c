#pragma once

#include <juce_core/juce_core.h>

#include <string_view>

/** Text from outside. The framework takes some bytes for UTF-8 that are not, and then reads beyond the end of the
    juce::String that it made of them.
*/
namespace zv::platform
{
bool isUtf8 (std::string_view bytes);

/** UTF-8, or UTF-16 with a byte order mark. Anything else is read as Windows-1252. */
juce::String decodeText (std::string_view bytes);

/** The same for a whole file. Empty when it cannot be read. */
juce::String readText (const juce::File& file);
} // namespace zv::platform
