#include "platform/SafeXml.h"

#include "platform/Text.h"

#include <algorithm>
#include <cstddef>

namespace zv::platform
{
namespace
{
/** Where the markup that starts the text ends: its ">", passing over comments, instructions and quoted values. */
size_t endOfMarkup (std::string_view text)
{
    if (text.starts_with ("<!--"))
        return text.find ('>', text.find ("-->", 4));

    if (text.starts_with ("<?"))
        return text.find ('>', text.find ("?>", 2));

    auto at = text.find_first_of (">\"'");

    while (at != text.npos && text[at] != '>')
    {
        const auto closingQuote = text.find (text[at], at + 1);
        at = closingQuote == text.npos ? text.npos : text.find_first_of (">\"'", closingQuote + 1);
    }

    return at;
}

/** The parser never returns from an instruction that text follows inside an element. Only an XML declaration at the
    start is let through.
*/
bool holdsInstructionBeyondDeclaration (std::string_view text)
{
    text.remove_prefix (std::min (text.find_first_not_of (" \t\r\n"), text.size()));

    if (const auto declarationEnd = text.find ("?>"); text.starts_with ("<?xml") && declarationEnd != text.npos)
        text.remove_prefix (declarationEnd + 2);

    return text.find ("<?") != text.npos;
}

/** After a character reference that runs up to the end, the parser goes on reading past the text. */
bool endsInCharacterReference (std::string_view text)
{
    const auto reference = text.rfind ("&#");
    return reference != text.npos && text.find_first_not_of ("0123456789abcdefABCDEFxX", reference + 2) == text.npos;
}

/** The parser appends each entity to its value one at a time, which takes a time that grows with the square of their
    number in one value: a million of them take a quarter of a minute, the most let through here a fraction of a second.
    Texts that this product writes hold one for each character beyond ASCII or of markup in their names and paths.
*/
bool holdsFewEntities (std::string_view text)
{
    constexpr std::ptrdiff_t maxEntities = 1 << 16;
    return std::ranges::count (text, '&') <= maxEntities;
}
} // namespace

bool isSafeToParse (std::string_view text)
{
    constexpr size_t maxBytes = 64 << 20;
    constexpr int maxDepth = 64;

    if (text.size() > maxBytes || ! isUtf8 (text) || ! holdsFewEntities (text)
        || holdsInstructionBeyondDeclaration (text) || endsInCharacterReference (text))
        return false;

    for (int depth = 0; depth <= maxDepth;)
    {
        text.remove_prefix (std::min (text.find ('<'), text.size()));
        const auto end = endOfMarkup (text);

        if (end == text.npos)
            return false;

        const auto markup = text.substr (0, end + 1);
        text.remove_prefix (markup.size());

        if (markup.starts_with ("<!--") || markup.starts_with ("<?"))
            continue;

        if (markup.starts_with ("<!"))
            return false;

        if (! markup.ends_with ("/>"))
            depth += markup.starts_with ("</") ? -1 : 1;

        if (depth <= 0)
            return true;
    }

    return false;
}
} // namespace zv::platform
