#pragma once

#include <juce_core/juce_core.h>

/** Between the instrument's XML and the bytes that a host stores. */
namespace zv::host
{
juce::MemoryBlock stateFromXml (const juce::XmlElement& document);

/** Null when the bytes are not a state. */
std::unique_ptr<juce::XmlElement> xmlFromState (const juce::MemoryBlock& state);

/** The state of a song saved just after loading a preset: an XML file, a bundle, or the XML file inside a bundle.
    Throws an Error.
*/
juce::MemoryBlock stateFromPreset (const juce::File& preset);
} // namespace zv::host
