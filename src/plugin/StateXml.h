#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <memory>

namespace zv
{
class Controller;
}

/** The XML document that carries an instance's state in host data, presets and undo snapshots.
    Any thread but the audio thread.
*/
namespace zv::stateXml
{
constexpr auto rootTag = "Zentrova";

/** Null when the text is not XML, or is a document with nothing of this instrument in it. */
std::unique_ptr<juce::XmlElement> parse (const juce::String& text);

/** The same for a document in the framework's binary wrapping. */
std::unique_ptr<juce::XmlElement> parseHostData (const void* data, int size);

/** The attribute that holds a macro's name, for index 0 to 3. */
juce::String macroAttribute (int index);

/** Appends the five lists and the routes, with the sample paths in their portable form. */
void appendLists (Controller& controller, juce::XmlElement& root);

/** Moves the lists and routes that the document holds into the controller, and requests their samples. */
void takeLists (juce::XmlElement& root, Controller& controller);

/** The document as the parameter tree's state. A parameter whose value is no finite number takes its default. */
juce::ValueTree toParameterTree (const juce::XmlElement& root);

/** Gives the first entry of a parameter that value, or adds an entry when there is none. */
void setParameterValue (juce::XmlElement& root, const juce::String& parameterID, float value);

/** A state text as this processor writes it, with the stored value of one parameter taken out. */
juce::String withoutParameterValue (const juce::String& text, const juce::String& parameterID);
} // namespace zv::stateXml
