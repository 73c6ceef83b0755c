#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace zv
{
/** Replaces files of a folder all together. New files are written to a staging folder and then moved into
    place; unless commit() is reached, the destructor puts back what was there.
*/
class FolderUpdate
{
public:
    explicit FolderUpdate (const juce::File& folderToUpdate);
    ~FolderUpdate();

    /** The file at a relative path, even one that starts with the "~" that juce::File takes for a home folder. */
    static juce::File fileIn (const juce::File& parent, const juce::String& path);

    /** Lies inside the folder, so that moving is renaming. The caller creates it. */
    juce::File getStagingFolder() const;

    /** Moves a staged file to the same path in the folder; for a staged folder, creates one. False on a failure. */
    bool moveIntoPlace (const juce::String& path);

    void commit();

private:
    struct Change
    {
        juce::File file;
        juce::File backup {}; // none when the file is new
    };

    bool createFolder (const juce::File&);
    bool undoChanges();

    const juce::File folder, workFolder;
    std::vector<Change> changes;

    JUCE_DECLARE_NON_COPYABLE (FolderUpdate)
};
} // namespace zv
