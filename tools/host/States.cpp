/*
 * Converts between XML and JUCE's binary form of it, and builds a state from a preset file. For a
 * preset, the sample paths and the preset's name, category and clean mark are set in the XML
 * before it is turned into bytes.
 */
#include "host/States.h"

#include "host/Error.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace zv::host
{
namespace
{
// Changes the rows in place. A path without the placeholder keeps its value, and an empty one is
// skipped.
void expandPresetLocation (juce::XmlElement& document, const juce::File& samplesFolder)
{
    for (auto* list : document.getChildWithTagNameIterator ("SampleList"))
        for (auto* row : list->getChildIterator())
            if (const auto path = row->getStringAttribute ("filename"); path.isNotEmpty())
                row->setAttribute ("filename", path.replace ("{{preset_location}}", samplesFolder.getFullPathName()));
}
} // namespace

juce::MemoryBlock stateFromXml (const juce::XmlElement& document)
{
    juce::MemoryBlock state;
    juce::AudioProcessor::copyXmlToBinary (document, state);
    return state;
}

std::unique_ptr<juce::XmlElement> xmlFromState (const juce::MemoryBlock& state)
{
    return juce::AudioProcessor::getXmlFromBinary (state.getData(), static_cast<int> (state.getSize()));
}

juce::MemoryBlock stateFromPreset (const juce::File& preset)
{
    const auto name = preset.getFileNameWithoutExtension();
    // A folder is a bundle whose XML file bears its name: Pad.zvpreset holds Pad.xml. From here
    // on, file is the XML file in either case.
    const auto file = preset.isDirectory() ? preset.getChildFile (name + ".xml") : preset;

    if (! file.existsAsFile())
        throw Error ("there is no preset at " + file.getFullPathName());

    // Null both for a file that is not XML and for one with another outermost tag.
    const auto document = juce::parseXMLIfTagMatches (file, "Zentrova");

    if (document == nullptr)
        throw Error (file.getFullPathName() + " is not a Zentrova preset");

    // The samples folder lies beside the XML file, for a bundle thus inside it.
    expandPresetLocation (*document, file.getSiblingFile ("samples"));
    document->setAttribute ("preset_name", name);
    document->setAttribute ("preset_category", file.getParentDirectory().getFileName());
    document->setAttribute ("state_dirty", 0);

    return stateFromXml (*document);
}
} // namespace zv::host
