/*
 * Finds, reads and writes preset files. Reading resolves the bundle placeholder in the raw text,
 * before any XML parsing; writing builds the whole text first and then replaces the file through a
 * StagedFile.
 */
#include "plugin/PresetFiles.h"

#include "platform/Paths.h"
#include "platform/Text.h"
#include "plugin/SamplePaths.h"
#include "plugin/StagedFile.h"

namespace zv
{
namespace
{
juce::String escapedForAttribute (const juce::String& text)
{
    // The ampersand goes first, or the "&" of the other entities would be escaped again and "<"
    // would end up as "&amp;lt;".
    return text.replace ("&", "&amp;").replace ("<", "&lt;").replace ("\"", "&quot;").replace ("'", "&apos;");
}
} // namespace

juce::Array<juce::File> findPresetFiles (const juce::File& folder)
{
    auto files = folder.findChildFiles (juce::File::findFiles, false, "*.xml");

    std::sort (files.begin(), files.end(), [] (const juce::File& a, const juce::File& b)
               { return a.getFileName().compareIgnoreCase (b.getFileName()) < 0; });

    return files;
}

juce::String readPresetText (const juce::File& file)
{
    const auto samplesFolder = platform::toStoredPath (file.getSiblingFile ("samples").getFullPathName());
    // The path lands inside an attribute of text that is still to be parsed, so a folder named
    // "R&B" must go in as "R&amp;B".
    return platform::readText (file).replace (SamplePaths::presetLocationPlaceholder,
                                              escapedForAttribute (samplesFolder));
}

juce::String presetText (const juce::XmlElement& state)
{
    juce::XmlElement::TextFormat format;
    format.customHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n"
                          "<!-- Editing this file by hand can crash your host unless you know what you are doing. -->";

    // The framework leaves an empty line after a header; the root follows the comment directly.
    return state.toString (format).replaceFirstOccurrenceOf ("-->\r\n\r\n", "-->\r\n");
}

bool writePresetFile (const juce::XmlElement& state, const juce::File& file)
{
    StagedFile staged (file);
    return staged.writeText (presetText (state)) && staged.commit();
}
} // namespace zv
