#include "skin/LayoutHelperWrapper.h"

#include "platform/Folders.h"
#include "platform/SharedInstance.h"
#include "platform/Text.h"

#include <BinaryData.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace hwk
{
namespace
{
/** Far beyond any screen, yet small enough that sums and scalings of layout values cannot overflow an int. */
constexpr double largestMagnitude = 1.0e6;

double bounded (double value)
{
    return std::isnan (value) ? 0.0 : std::clamp (value, -largestMagnitude, largestMagnitude);
}

double leadingInteger (const juce::String& token)
{
    return bounded ((double) std::strtoll (token.toRawUTF8(), nullptr, 10));
}

/** Whether a number that a double cannot hold is so small that it is zero, rather than too large: whether its first
    digit that is not 0 stands after the point, once the exponent has moved it.
*/
bool isBelowOne (std::string_view number)
{
    const auto exponentAt = std::min (number.find_first_of ("eE"), number.size());
    const auto mantissa = number.substr (0, exponentAt);
    const auto firstDigit = mantissa.find_first_not_of ("0.");

    if (firstDigit == mantissa.npos)
        return true;

    const auto point = std::min (mantissa.find ('.'), mantissa.size());

    // In powers of ten: the digits before the point, or as many below 0 as there are zeros after it. Any exponent
    // that could matter is far shorter than the nine digits that are counted.
    auto magnitude = firstDigit < point ? (std::int64_t) (point - firstDigit) : -(std::int64_t) (firstDigit - point);
    auto exponent = number.substr (std::min (exponentAt + 1, number.size()));
    const auto isNegative = exponent.starts_with ('-');

    if (exponent.starts_with ('-') || exponent.starts_with ('+'))
        exponent.remove_prefix (1);

    std::int64_t shift = 0;

    for (const auto digit : exponent.substr (0, std::min (exponent.find_first_not_of ("0123456789"), exponent.size())))
        shift = std::min<std::int64_t> (shift * 10 + (digit - '0'), 1'000'000'000);

    magnitude += isNegative ? -shift : shift;
    return magnitude <= 0;
}

/** The framework's reader of decimals adds up the digits of an exponent in an int, which a long one overflows. This
    one reads the same numbers: a sign, digits with a point, and an exponent, after leading spaces.
*/
double leadingDecimal (const juce::String& token)
{
    std::string_view text (token.toRawUTF8());
    text.remove_prefix (std::min (text.find_first_not_of (" \t\r\n"), text.size()));
    const auto isNegative = text.starts_with ('-');

    if (text.starts_with ('-') || text.starts_with ('+'))
        text.remove_prefix (1);

    if (text.empty() || ! (std::isdigit ((unsigned char) text.front()) != 0 || text.front() == '.'))
        return 0.0;

    auto value = 0.0;
    const auto [end, error] = std::from_chars (text.data(), text.data() + text.size(), value);

    if (error == std::errc::result_out_of_range)
        value = isBelowOne (text.substr (0, (size_t) (end - text.data()))) ? 0.0 : largestMagnitude;
    else if (error != std::errc())
    {
        value = 0.0;
    }

    return bounded (isNegative ? -value : value);
}

double colourComponent (const juce::String& token)
{
    return std::clamp (leadingInteger (token), 0.0, 255.0);
}
} // namespace

std::shared_ptr<LayoutHelperWrapper> LayoutHelperWrapper::getInstance()
{
    return zv::platform::sharedInstance<LayoutHelperWrapper>();
}

juce::String LayoutHelperWrapper::getBuiltInText()
{
    return juce::String::fromUTF8 (BinaryData::default_layout_data, BinaryData::default_layout_dataSize);
}

void LayoutHelperWrapper::loadFile (const juce::String& path)
{
    const auto text = zv::platform::readText (zv::platform::applicationDataFolder().getChildFile (path));

    const juce::ScopedLock scope (lock);
    entries.clear();
    parse (text);
}

void LayoutHelperWrapper::loadSkin (const juce::String& skinName)
{
    const auto file = zv::platform::skinFolder (skinName).getChildFile ("layout.data");

    const juce::ScopedLock scope (lock);
    loadFile (file.getFullPathName());

    if (! file.existsAsFile())
        parse (getBuiltInText());

    loadedSkin = skinName;
}

juce::String LayoutHelperWrapper::getSkinName() const
{
    const juce::ScopedLock scope (lock);
    return loadedSkin;
}

void LayoutHelperWrapper::parse (const juce::String& text)
{
    const juce::ScopedLock scope (lock);

    for (const auto& line : juce::StringArray::fromLines (text))
    {
        const auto tokens = juce::StringArray::fromTokens (line, " ", "");

        if (auto entry = parseEntry (tokens))
            entries[tokens[0].toStdString()] = std::move (*entry);
    }
}

std::optional<LayoutHelperWrapper::Entry> LayoutHelperWrapper::parseEntry (const juce::StringArray& tokens)
{
    const auto fourOf = [&] (auto read)
    { return Entry { { read (tokens[2]), read (tokens[3]), read (tokens[4]), read (tokens[5]) }, {} }; };

    const auto& kind = tokens[1];

    if (kind == "pos")
        return fourOf (leadingInteger);

    if (kind == "ratio")
        return fourOf (leadingDecimal);

    if (kind == "colour")
        return fourOf (colourComponent);

    if (kind == "value")
        return Entry { { leadingDecimal (tokens[2]) }, {} };

    if (kind == "switch")
        return Entry { { tokens[2] == "on" ? 1.0 : 0.0 }, {} };

    if (kind == "string")
        return Entry { {}, tokens[2].replace ("%20", " ") };

    return std::nullopt;
}

LayoutHelperWrapper::Entry LayoutHelperWrapper::find (juce::StringRef name) const
{
    const juce::ScopedLock scope (lock);
    const auto found = entries.find (std::string_view (name.text.getAddress()));
    return found != entries.end() ? found->second : Entry {};
}

LayoutHelperWrapper::Position LayoutHelperWrapper::getPosition (juce::StringRef name) const
{
    const auto [a, b, c, d] = getRatio (name);
    return { (int) a, (int) b, (int) c, (int) d };
}

LayoutHelperWrapper::Ratio LayoutHelperWrapper::getRatio (juce::StringRef name) const
{
    const auto [a, b, c, d] = find (name).slots;
    return { a, b, c, d };
}

double LayoutHelperWrapper::getValue (juce::StringRef name) const
{
    return find (name).slots[0];
}

bool LayoutHelperWrapper::getSwitch (juce::StringRef name) const
{
    return getPosition (name).a != 0;
}

juce::String LayoutHelperWrapper::getString (juce::StringRef name) const
{
    return find (name).text;
}

juce::Colour LayoutHelperWrapper::getSkinColour (juce::StringRef name) const
{
    const auto [red, green, blue, alpha] = getPosition (name);
    return juce::Colour::fromRGBA ((juce::uint8) red, (juce::uint8) green, (juce::uint8) blue, (juce::uint8) alpha);
}

void LayoutHelperWrapper::setBoundsScaled (juce::Component& component, juce::StringRef name, double scale) const
{
    const auto scaled = [scale] (int value) { return (int) std::floor (value * scale); };
    const auto [x, y, width, height] = getPosition (name);
    component.setBounds (scaled (x), scaled (y), scaled (width), scaled (height));
}
} // namespace hwk
