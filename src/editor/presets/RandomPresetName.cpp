/*
 * Builds a name from one adjective and one noun, drawn by pickWord from word lists compiled into
 * the binary; tense and number may be varied before both words are capitalised.
 */
#include "editor/presets/RandomPresetName.h"

#include <BinaryData.h>

namespace zv
{
namespace
{
juce::String pickWord (const char* oneWordPerLine, juce::Random& random)
{
    const auto words = juce::StringArray::fromLines (oneWordPerLine);
    return words[random.nextInt (words.size())];
}

// "glowing" becomes "glowed". The words listed would come out wrong, "outstanding" as
// "outstanded".
juce::String inPastTense (const juce::String& adjective)
{
    const juce::StringArray withoutPastTense { "dancing", "gleaming", "grieving", "outstanding", "wandering" };

    if (withoutPastTense.contains (adjective) || ! adjective.endsWith ("ing"))
        return adjective;

    return adjective == "breaking" ? "broke" : adjective.dropLastCharacters (3) + "ed";
}

juce::String pickAdjective (juce::Random& random)
{
    const auto adjective = pickWord (BinaryData::preset_adjectives_txt, random);
    return random.nextFloat() > 0.666f ? inPastTense (adjective) : adjective;
}

juce::String pickNoun (juce::Random& random)
{
    if (random.nextFloat() <= 0.3f)
        return pickWord (BinaryData::preset_fixed_nouns_txt, random);

    // About 0.7 * 0.3 = 21% of all names get the plural below, so the words in this list have to
    // take a plain "s".
    const auto noun = pickWord (BinaryData::preset_countable_nouns_txt, random);
    return random.nextFloat() > 0.7f ? noun + "s" : noun;
}

juce::String capitalised (const juce::String& word)
{
    return word.substring (0, 1).toUpperCase() + word.substring (1);
}
} // namespace

juce::String generateRandomPresetName (juce::Random random)
{
    const auto adjective = pickAdjective (random);
    return capitalised (adjective) + " " + capitalised (pickNoun (random));
}
} // namespace zv
