/*
 * Swaps files into a folder with a log for undoing it. The caller fills the staging folder, calls
 * moveIntoPlace() for each path and then commit(). Each created folder and moved file is added to
 * changes, which the destructor rolls back unless commit() has emptied it.
 */
#include "editor/content/FolderUpdate.h"

namespace zv
{
FolderUpdate::FolderUpdate (const juce::File& folderToUpdate)
    : folder (folderToUpdate), workFolder (folder.getChildFile (".install-" + juce::Uuid().toString().substring (0, 8)))
{
}

// After commit() there is nothing to undo, so the whole work folder goes, old backups included.
FolderUpdate::~FolderUpdate()
{
    // A backup that could not be put back is the only copy, and stays.
    (undoChanges() ? workFolder : getStagingFolder()).deleteRecursively();
}

juce::File FolderUpdate::fileIn (const juce::File& parent, const juce::String& path)
{
    return parent.getChildFile ("./" + path);
}

juce::File FolderUpdate::getStagingFolder() const
{
    return workFolder.getChildFile ("new");
}

bool FolderUpdate::moveIntoPlace (const juce::String& path)
{
    const auto staged = fileIn (getStagingFolder(), path);
    const auto target = fileIn (folder, path);

    if (staged.isDirectory())
        return createFolder (target);

    // A file never replaces a folder of the same name; that counts as a failure.
    if (! staged.exists() || target.isDirectory() || ! createFolder (target.getParentDirectory()))
        return false;

    Change change { target };

    if (target.exists())
    {
        // The length of the log makes the name unique: with three changes recorded, the backup is
        // "old-3".
        change.backup = workFolder.getChildFile ("old-" + juce::String (changes.size()));

        if (! target.moveFileTo (change.backup))
            return false;
    }

    // Recorded before the staged file moves, so that if that move fails, the undo still brings the
    // backup back.
    changes.push_back (change);
    return staged.moveFileTo (target);
}

void FolderUpdate::commit()
{
    changes.clear();
}

bool FolderUpdate::createFolder (const juce::File& path)
{
    if (path.exists())
        return path.isDirectory();

    // Parents are created and recorded first, so undoing from the back removes each child before
    // its parent.
    if (! createFolder (path.getParentDirectory()) || path.createDirectory().failed())
        return false;

    changes.push_back ({ path });
    return true;
}

bool FolderUpdate::undoChanges()
{
    auto allRestored = true;

    for (; ! changes.empty(); changes.pop_back())
    {
        const auto& [file, backup] = changes.back();

        // Without a backup the entry was new. deleteFile() removes a folder only when it is empty,
        // so one that has since gained other files stays.
        if (backup == juce::File())
            file.deleteFile();
        else if (! backup.moveFileTo (file))
            allRestored = false;
    }

    return allRestored;
}
} // namespace zv
