/*
 * Spoils bytes and XML at random, with the dice deciding where and how. For bytes, mutateBytes
 * repeats mutateOnePlace, which gets its position from pickPlace. For XML, mutateXml first changes
 * the structure and then the attributes, since the second step relies on a list of elements that
 * the first would make stale. Values for attributes come from awkwardValue, which the layout test
 * uses as well.
 */
#include "abuse/Mutations.h"

#include <gtest/gtest.h>

#include <vector>

namespace zv::test
{
namespace
{
// Two of the four choices count from the front, one from the back and one covers the whole block.
// With 1000 bytes and a distance of 10 these are 10, 10, 989 and some place from 0 to 999. The
// size must not be 0, which mutateBytes ensures.
size_t pickPlace (size_t size, Dice& dice)
{
    const auto fromEnd = (size_t) dice.below (std::min ((int) size, dice.pick ({ 64, 256 })));
    return dice.pick ({ fromEnd, fromEnd, size - 1 - fromEnd, (size_t) dice.below ((int) size) });
}

void mutateOnePlace (juce::MemoryBlock& bytes, Dice& dice)
{
    const auto place = pickPlace (bytes.getSize(), dice);
    // Cut to what is left: at place 90 of 100 bytes, a length of 40 becomes 10. It is at least 1,
    // as the place lies inside the block.
    const auto length = std::min (bytes.getSize() - place, (size_t) dice.between (1, 40));
    // A copy, because inserting can move the block's memory while the piece is being read.
    const juce::MemoryBlock piece (bytes.begin() + place, length);
    const auto word = dice.pick ({ 0u, 1u, 0x7fffffffu, 0x80000000u, 0xffffffffu, 0xffffff7fu, 0x0000ffffu });

    switch (dice.below (12))
    {
        // Place 0 empties the block, which ends the loop in mutateBytes.
        case 0: return bytes.setSize (place);
        case 1: return bytes.removeSection (place, length);
        case 2: return bytes.insert (piece.getData(), length, place);
        case 3:
        case 4:
        // Clearing the lowest bit puts the word at an even offset, 37 becoming 36. MemoryBlock
        // drops whatever would run past its end, so the size stays the same.
        case 5: return bytes.copyFrom (&word, (int) place & ~1, sizeof (word));
        case 6:
        case 7: bytes[place] = (char) dice.below (256); return;
        // Flipping one bit always changes the byte, whereas the random byte above may equal the
        // old one.
        default: bytes[place] = (char) (bytes[place] ^ (1 << dice.below (8)));
    }
}

// Lists the root first, then its descendants level by level. The vector grows during the loop, so
// it is walked by index; an iterator would be invalidated. The pointers do not own the elements
// and dangle once one is deleted.
std::vector<juce::XmlElement*> elementsOf (juce::XmlElement& root)
{
    std::vector<juce::XmlElement*> elements { &root };

    for (size_t i = 0; i < elements.size(); ++i)
        for (auto* child : elements[i]->getChildIterator())
            elements.push_back (child);

    return elements;
}

/** Any attribute that some element of the same kind has, since a row leaves out those that have their default. */
void mutateAttribute (const std::vector<juce::XmlElement*>& elements, Dice& dice)
{
    auto* parent = dice.pick (elements);

    if (auto* list = elements.front()->getChildByName ("SampleList"); list != nullptr && dice.oneIn (3))
        parent = list;

    // Gives a random child seven times in eight, otherwise the parent itself, as it also does when
    // there are no children.
    const auto pickChild = [&]
    {
        const auto count = parent->getNumChildElements();
        return count > 0 && ! dice.oneIn (8) ? parent->getChildElement (dice.below (count)) : parent;
    };

    auto* element = pickChild();
    const auto* model = pickChild();

    if (model->getNumAttributes() == 0)
        return;

    const auto name = model->getAttributeName (dice.below (model->getNumAttributes()));

    // A tenth of the calls remove the attribute, which does nothing if this element lacks it. Of
    // the rest a sixth copy the model's value, 15% in all, and 75% set an awkward one.
    if (dice.oneIn (10))
        element->removeAttribute (name);
    else
        element->setAttribute (name, dice.oneIn (6) ? model->getStringAttribute (name) : awkwardValue (dice));
}

void mutateStructure (const std::vector<juce::XmlElement*>& elements, Dice& dice)
{
    auto& root = *elements.front();
    auto* element = dice.pick (elements);
    auto* other = dice.pick (elements);
    auto* parent = root.findParentElementOf (element);

    // The root has no parent. It is left alone, as it must survive for the caller.
    if (parent == nullptr)
        return;

    switch (dice.below (5))
    {
        case 0: return parent->removeChildElement (element, true);
        // Directly below the root only the element is emptied, so that its siblings stay. Deeper
        // down the parent loses all its children, this element included.
        case 1: return (parent != &root ? parent : element)->deleteAllChildElements();
        case 2: return element->setTagName (other->getTagName());
        // The element is copied in full before it is added, so this also works when the target is
        // the element itself or lies inside it.
        case 3: return other->addChildElement (new juce::XmlElement (*element));
        default: return parent->prependChildElement (new juce::XmlElement (*element));
    }
}
} // namespace

juce::String awkwardValue (Dice& dice)
{
    if (dice.oneIn (3))
        return juce::String (dice.between (-3, dice.pick ({ 12, 130 })));

    return juce::String::fromUTF8 (dice.pick ({ "0",
                                                "-1",
                                                "0.5",
                                                "1e-300",
                                                "1000000",
                                                "-1000000",
                                                "3e38",
                                                "-3e38",
                                                "1e308",
                                                "-1e308",
                                                "nan",
                                                "inf",
                                                "2147483647",
                                                "-2147483648",
                                                "9223372036854775807",
                                                "-9223372036854775808",
                                                "",
                                                "x",
                                                "1,,2,-5,99999999999",
                                                "../..",
                                                "{{sample_folder}}",
                                                "\xe2\x99\xab\t<&\">" }));
}

void mutateBytes (juce::MemoryBlock& bytes, Dice& dice)
{
    for (auto count = dice.pick ({ 1, 1, 2, 8 }); --count >= 0 && ! bytes.isEmpty();)
        mutateOnePlace (bytes, dice);
}

void mutateXml (juce::XmlElement& root, Dice& dice)
{
    // From 0 to 5 changes. The list is built anew for each, since the previous one may have
    // deleted elements.
    for (auto count = dice.below (6); --count >= 0;)
        mutateStructure (elementsOf (root), dice);

    const auto elements = elementsOf (root);

    for (auto count = dice.pick ({ 10, 100, 1000 }); --count >= 0;)
        mutateAttribute (elements, dice);
}

// A failed read is reported but does not stop the caller, which then gets whatever was loaded,
// possibly nothing.
juce::MemoryBlock readBytes (const juce::File& file)
{
    juce::MemoryBlock bytes;
    EXPECT_TRUE (file.loadFileAsData (bytes)) << file.getFullPathName();
    return bytes;
}

void writeBytes (const juce::File& file, const juce::MemoryBlock& bytes)
{
    // The old file goes first because appendData would otherwise add to it. File::create also
    // makes missing parent folders.
    ASSERT_TRUE (file.deleteFile() && file.create().wasOk());
    ASSERT_TRUE (bytes.isEmpty() || file.appendData (bytes.getData(), bytes.getSize()));
}
} // namespace zv::test
