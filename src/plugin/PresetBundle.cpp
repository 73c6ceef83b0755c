/*
 * Saves a preset as a folder that carries its own samples. write first plans the copies, which
 * gives each sample path a name and rewrites the state's rows, and then stages the sample files
 * and the preset before putting them in place. The copies list links the two steps, so planning
 * must come first.
 */
#include "plugin/PresetBundle.h"

#include "model/Identifiers.h"
#include "platform/Paths.h"
#include "plugin/PresetFiles.h"
#include "plugin/SamplePaths.h"
#include "plugin/StagedFile.h"

#include <algorithm>
#include <list>

namespace zv
{
// The "./" keeps a name such as "~Bass" inside the folder, since JUCE takes a leading "~" for an
// absolute path on macOS and Linux.
PresetBundle::PresetBundle (const juce::File& chosenFile)
    : folder (chosenFile.withFileExtension (".zvpreset")),
      presetFile (folder.getChildFile ("./" + chosenFile.getFileNameWithoutExtension() + ".xml")),
      samplesFolder (folder.getChildFile ("samples"))
{
}

bool PresetBundle::write (juce::XmlElement& state)
{
    planCopies (state);

    const auto isNew = ! folder.exists();
    const auto written = samplesFolder.createDirectory().wasOk() && writeFiles (state);

    // Only a folder that this call created is removed again; one that was there before may hold an
    // earlier bundle.
    if (isNew && ! written)
        folder.deleteRecursively();

    return written;
}

void PresetBundle::planCopies (juce::XmlElement& state)
{
    const SamplePaths paths;
    std::vector<std::pair<juce::XmlElement*, juce::String>> rows;

    if (const auto* list = state.getChildByName (IDs::SampleList))
        for (auto* row : list->getChildIterator())
            if (const auto path = paths.fromStored (row->getStringAttribute (IDs::filename));
                path.isNotEmpty() && ! paths.isFactorySample (path))
                rows.emplace_back (row, path);

    // Samples that play from this very bundle get their names first, so that no other file overwrites them.
    for (const auto& [row, path] : rows)
        if (isInBundle (path))
            nameOfCopy (path);

    for (const auto& [row, path] : rows)
        row->setAttribute (IDs::filename, SamplePaths::presetLocationPlaceholder + ("/" + nameOfCopy (path)));
}

juce::String PresetBundle::nameOfCopy (const juce::String& sourcePath)
{
    // Rows that share a sample share one copy, and asking again for a known path gives the same
    // name.
    if (const auto known = std::ranges::find (copies, sourcePath, &Copy::sourcePath); known != copies.end())
        return known->name;

    // Names differ in more than case, since the bundle may travel to a file system that ignores it.
    const auto isTaken = [this] (const juce::String& name)
    { return std::ranges::any_of (copies, [&] (const Copy& copy) { return copy.name.equalsIgnoreCase (name); }); };

    const auto plainName = platform::fileNameOf (sourcePath);
    const auto stem = plainName.upToLastOccurrenceOf (".", false, false);
    auto name = plainName;

    // With "Bass.wav" taken, a second "Bass.wav" from another folder becomes "Bass (2).wav": the
    // stem is "Bass", and the substring from 4 gives ".wav" back. A name without a dot is all
    // stem.
    for (int number = 2; isTaken (name); ++number)
        name = stem + " (" + juce::String (number) + ")" + plainName.substring (stem.length());

    copies.push_back ({ sourcePath, name });
    return name;
}

bool PresetBundle::isInBundle (const juce::String& path) const
{
    const auto file = platform::fileAt (path);
    return file && file->getParentDirectory() == samplesFolder;
}

bool PresetBundle::writeFiles (const juce::XmlElement& state) const
{
    // A list, because a juce::TemporaryFile can be neither copied nor moved, as a growing vector
    // would require.
    std::list<StagedFile> staged;

    for (const auto& copy : copies)
    {
        const auto source = platform::fileAt (copy.sourcePath);
        const auto target = samplesFolder.getChildFile ("./" + copy.name);

        if (! source || ! source->existsAsFile())
            return false;

        // A sample that already lies at its target is left in place.
        if (*source != target && ! staged.emplace_back (target).copyFrom (*source))
            return false;
    }

    // The preset is staged last and so committed last. all_of stops at the first failure, so the
    // preset file is replaced only once the samples it names are there.
    return staged.emplace_back (presetFile).writeText (presetText (state))
           && std::ranges::all_of (staged, [] (StagedFile& file) { return file.commit(); });
}
} // namespace zv
