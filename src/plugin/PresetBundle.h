#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace zv
{
/** A preset on its way into a ".zvpreset" folder, together with copies of the samples that are not the factory's. */
class PresetBundle
{
public:
    /** For "F/Bass.xml" the bundle is "F/Bass.zvpreset". Nothing is written yet. */
    explicit PresetBundle (const juce::File& chosenFile);

    /** The preset file inside the bundle. */
    const juce::File& getPresetFile() const { return presetFile; }

    /** Points the state's sample rows at the copies and writes everything.
        False when any of it could not be done; an earlier bundle is then as it was.
    */
    [[nodiscard]] bool write (juce::XmlElement& state);

private:
    struct Copy
    {
        juce::String sourcePath, name;
    };

    void planCopies (juce::XmlElement& state);
    juce::String nameOfCopy (const juce::String& sourcePath);
    bool isInBundle (const juce::String& path) const;
    bool writeFiles (const juce::XmlElement& state) const;

    juce::File folder, presetFile, samplesFolder;
    std::vector<Copy> copies;
};
} // namespace zv
