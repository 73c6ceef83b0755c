/*
 * Converts between the state's XML document and the controller's lists and the parameter tree.
 * Saving appends the lists to a root that the caller made. Restoring parses text or host data,
 * moves the lists out of the document with takeLists, and builds the parameter tree from its PARAM
 * entries. Sample paths are portable in the document and native in the controller.
 */
#include "plugin/StateXml.h"

#include "model/Controller.h"
#include "platform/SafeXml.h"
#include "platform/Text.h"
#include "plugin/SamplePaths.h"

#include <algorithm>
#include <array>
#include <set>

namespace zv::stateXml
{
namespace
{
bool isList (const juce::XmlElement* element)
{
    const std::array types { IDs::SampleList, IDs::Modulation, IDs::PitchList,
                             IDs::FilterList, IDs::EffectList, IDs::AmplitudeList };

    return std::ranges::any_of (types,
                                [&] (const auto& type) { return element->getTagName().equalsIgnoreCase (type); });
}

// A document under another root tag still counts if at least one list lies directly below the
// root.
bool holdsState (const juce::XmlElement& root)
{
    for (const auto* child : root.getChildIterator())
        if (isList (child))
            return true;

    return root.getTagName().equalsIgnoreCase (rootTag);
}

/** An element and its children as a tree. Stray text and anything deeper have no meaning in a state. */
juce::ValueTree toTree (const juce::XmlElement& element, const juce::Identifier& type)
{
    const auto withAttributes = [] (const juce::XmlElement& source, const juce::Identifier& name)
    {
        juce::ValueTree tree (name);

        for (int i = 0; i < source.getNumAttributes(); ++i)
            tree.setProperty (source.getAttributeName (i), source.getAttributeValue (i), nullptr);

        return tree;
    };

    // The root of the tree gets the type passed in, not the element's own tag, so a tag that
    // differs only in case still yields the type that the code compares with.
    auto tree = withAttributes (element, type);

    for (const auto* child : element.getChildIterator())
        if (! child->isTextElement())
            tree.appendChild (withAttributes (*child, child->getTagName()), nullptr);

    return tree;
}

/** Takes every child with that tag out of the root, since a second one left behind would be saved ahead of the
    real list and replace it at the next restore. Gives the first as a tree; an invalid tree when there is none.
*/
juce::ValueTree takeTree (juce::XmlElement& root, const juce::Identifier& type)
{
    juce::ValueTree tree;

    for (auto* child = root.getFirstChildElement(); child != nullptr;)
    {
        // The next sibling is fetched before the removal below, which deletes the visited element.
        auto* const visited = std::exchange (child, child->getNextElement());

        if (! visited->getTagName().equalsIgnoreCase (type))
            continue;

        if (! tree.isValid())
            tree = toTree (*visited, type);

        root.removeChildElement (visited, true);
    }

    return tree;
}
} // namespace

std::unique_ptr<juce::XmlElement> parse (const juce::String& text)
{
    auto root = platform::isSafeToParse (text.toRawUTF8()) ? juce::parseXML (text) : nullptr;
    return root != nullptr && holdsState (*root) ? std::move (root) : nullptr;
}

std::unique_ptr<juce::XmlElement> parseHostData (const void* data, int size)
{
    constexpr juce::uint32 magicNumber = 0x21324356;
    // The magic number takes the first four bytes and the text's length the next four, both
    // little-endian.
    constexpr int headerSize = 8;

    if (size <= headerSize || juce::ByteOrder::littleEndianInt (data) != magicNumber)
        return nullptr;

    const auto* const bytes = static_cast<const char*> (data);
    // The length in the header is only a claim, so it is capped by what was delivered: for 108
    // bytes claiming 5000, 100 are read. A claim too large for an int turns negative and is
    // refused below.
    const auto length = std::min ((int) juce::ByteOrder::littleEndianInt (bytes + 4), size - headerSize);

    return length > 0 ? parse (platform::decodeText ({ bytes + headerSize, (size_t) length })) : nullptr;
}

juce::String macroAttribute (int index)
{
    // Names count from 1, so index 0 gives "macro1_name".
    return "macro" + juce::String (index + 1) + "_name";
}

void appendLists (Controller& controller, juce::XmlElement& root)
{
    {
        // The lock is held just while the trees are copied to XML; the paths are then rewritten in
        // the copy.
        const juce::ScopedLock lock (controller.getDocumentLock());

        for (const auto* state : controller.getStates())
            root.addChildElement (state->getTree().createXml().release());
    }

    const SamplePaths paths;

    for (auto* row : root.getChildByName (IDs::SampleList)->getChildIterator())
        row->setAttribute (IDs::filename, paths.toStored (row->getStringAttribute (IDs::filename)));
}

void takeLists (juce::XmlElement& root, Controller& controller)
{
    const SamplePaths paths;
    const juce::ScopedLock lock (controller.getDocumentLock());

    for (auto* state : controller.getStates())
    {
        const auto tree = takeTree (root, state->getTree().getType());

        // A list that the document lacks keeps its present content in the controller.
        if (! tree.isValid())
            continue;

        // Paths turn native before the request and the replacement, so both get the same usable
        // paths. Each row is a handle to shared data, so setting its property changes the tree
        // itself.
        if (tree.hasType (IDs::SampleList))
        {
            for (auto row : tree)
                row.setProperty (IDs::filename, paths.fromStored (row[IDs::filename]), nullptr);

            controller.requestSamples (tree);
        }

        state->replaceState (tree);
    }
}

juce::ValueTree toParameterTree (const juce::XmlElement& root)
{
    const auto stored = toTree (root, rootTag);
    juce::ValueTree tree (rootTag);
    tree.copyPropertiesFrom (stored, nullptr);

    // The first entry of an ID counts, as it does for the framework and for the master gain that a preset load keeps;
    // a second one would keep a stale value in every later save.
    std::set<juce::String> taken;

    // The comparison is false for NaN and infinity, and also for a number such as 1e39 that no
    // float can hold. It comes before the insert, so an unusable entry does not claim its ID and a
    // later usable one still counts.
    for (const auto& child : stored)
        if (child.hasType ("PARAM") && std::abs ((double) child["value"]) <= std::numeric_limits<float>::max()
            && taken.insert (child["id"].toString()).second)
            tree.appendChild (child.createCopy(), nullptr);

    return tree;
}

void setParameterValue (juce::XmlElement& root, const juce::String& parameterID, float value)
{
    juce::XmlElement* entry = nullptr;

    for (auto* parameter : root.getChildWithTagNameIterator ("PARAM"))
    {
        if (parameter->getStringAttribute ("id") == parameterID)
        {
            entry = parameter;
            break;
        }
    }

    if (entry == nullptr)
    {
        entry = new juce::XmlElement ("PARAM");
        entry->setAttribute ("id", parameterID);
        // The root owns the new entry from here on.
        root.insertChildElement (entry, 0);
    }

    entry->setAttribute ("value", juce::String (value));
}

juce::String withoutParameterValue (const juce::String& text, const juce::String& parameterID)
{
    // This is a plain text search, so it relies on "id" coming directly before "value" with this
    // exact spacing and quoting. For "gain", value="0.5" becomes value=""; a text without the
    // entry comes back unchanged.
    const auto opening = "<PARAM id=\"" + parameterID + "\" value=\"";
    const auto start = text.indexOf (opening);

    if (start < 0)
        return text;

    const auto valueStart = start + opening.length();
    const auto valueEnd = text.indexOfChar (valueStart, '"');
    return valueEnd < 0 ? text : text.replaceSection (valueStart, valueEnd - valueStart, {});
}
} // namespace zv::stateXml
