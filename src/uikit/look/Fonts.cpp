/*
 * Loads the embedded faces together when one is first asked for, and hands out cheap copies of the
 * fonts. The last two functions keep text from falling below the smallest size, one by changing
 * the font and the other by changing the scale.
 */
#include "uikit/look/Fonts.h"

#include <BinaryData.h>
#include <juce_events/juce_events.h>

namespace hwk::Fonts
{
namespace
{
juce::Font load (const char* data, int size)
{
    return juce::FontOptions (juce::Typeface::createSystemTypefaceFor (data, (size_t) size)).withHeight (14.0f);
}

// The framework deletes this object at shutdown, while typefaces can still be released properly.
struct Faces final : private juce::DeletedAtShutdown
{
    // Without this, getInstance() would go on returning the deleted object.
    ~Faces() override { clearSingletonInstance(); }

    const juce::Font regular = load (BinaryData::OpenSansRegular_ttf, BinaryData::OpenSansRegular_ttfSize);
    const juce::Font semiBold = load (BinaryData::OpenSansSemibold_ttf, BinaryData::OpenSansSemibold_ttfSize);
    const juce::Font bold = load (BinaryData::OpenSansBold_ttf, BinaryData::OpenSansBold_ttfSize);
    const juce::Font extraBold = load (BinaryData::OpenSansExtraBold_ttf, BinaryData::OpenSansExtraBold_ttfSize);

    JUCE_DECLARE_SINGLETON (Faces, false)
};

JUCE_IMPLEMENT_SINGLETON (Faces)
} // namespace

juce::Font regular()
{
    return Faces::getInstance()->regular;
}

juce::Font semiBold()
{
    return Faces::getInstance()->semiBold;
}

juce::Font bold()
{
    return Faces::getInstance()->bold;
}

juce::Font extraBold()
{
    return Faces::getInstance()->extraBold;
}

juce::Font readable (const juce::Font& font)
{
    return font.getHeightInPoints() < smallestPoints ? font.withPointHeight (smallestPoints) : font;
}

float readableScale (const juce::Font& font, float scale)
{
    // A font of 13 points needs a scale of at least 0.5, so 0.25 becomes 0.5 and 0.8 stays.
    return std::max (scale, smallestPoints / font.getHeightInPoints());
}
} // namespace hwk::Fonts
