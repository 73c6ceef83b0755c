#pragma once

#include <string_view>

/** Texts from outside that may be handed to the framework's XML parser. Any thread. */
namespace zv::platform
{
/** The framework's parser loops for ever on some texts, reads past the end of others, recurses without a limit into
    nested elements and declared entities, accepts some cut-off documents, and takes minutes over many entities. True
    for UTF-8 of a bounded size and number of entities, in which the root element is closed and shallow and preceded
    by no declarations, and which holds none of that markup.
*/
bool isSafeToParse (std::string_view text);
} // namespace zv::platform
