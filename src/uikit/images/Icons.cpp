/*
 * Parses null-terminated SVG text; text that cannot be parsed gives null.
 */
#include "uikit/images/Icons.h"

namespace hwk
{
std::unique_ptr<juce::Drawable> createIcon (const char* svgText)
{
    return juce::Drawable::createFromImageData (svgText, std::char_traits<char>::length (svgText));
}
} // namespace hwk
