/*
 * Turns bytes of unknown encoding into well-formed text: the framework decodes first, isUtf8
 * checks what it made, and a failed check sends the same bytes through Windows-1252 instead.
 */
#include "platform/Text.h"

#include <bit>

namespace zv::platform
{
bool isUtf8 (std::string_view bytes)
{
    auto continuationsDue = 0;

    for (const auto byte : bytes)
    {
        const auto leadingOnes = std::countl_one ((unsigned char) byte);
        const auto isContinuation = leadingOnes == 1;

        if (isContinuation != (continuationsDue > 0))
            return false;

        // A lead byte with n leading ones is due n - 1 continuation bytes: 0xE2 has three, so two
        // must follow. ASCII has none, and max keeps that at 0 instead of -1.
        continuationsDue = isContinuation ? continuationsDue - 1 : std::max (0, leadingOnes - 1);
    }

    return continuationsDue == 0 && juce::CharPointer_UTF8::isValidString (bytes.data(), (int) bytes.size());
}

juce::String decodeText (std::string_view bytes)
{
    const auto text = juce::String::createStringFromData (bytes.data(), (int) bytes.size());
    const std::string_view decoded (text.toRawUTF8());

    if (isUtf8 (decoded))
        return text;

    juce::MemoryOutputStream converted;

    for (const auto byte : decoded)
        converted.appendUTF8Char (juce::CharacterFunctions::getUnicodeCharFromWindows1252Codepage ((juce::uint8) byte));

    return converted.toUTF8();
}

juce::String readText (const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    return decodeText ({ bytes.begin(), bytes.getSize() });
}
} // namespace zv::platform
