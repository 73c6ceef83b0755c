/*
 * Writes new content to a temporary file beside the target and swaps it in on commit. Both ways of
 * filling it go through write, whose stream is closed before commit can run. Without a commit, the
 * temporary file is deleted with the object.
 */
#include "plugin/StagedFile.h"

namespace zv
{
StagedFile::StagedFile (const juce::File& target) : temporary (target, juce::TemporaryFile::useHiddenFile) {}

bool StagedFile::writeText (const juce::String& text)
{
    return write ([&] (juce::OutputStream& out) { return out.writeText (text, false, false, "\r\n"); });
}

bool StagedFile::copyFrom (const juce::File& source)
{
    if (! source.existsAsFile())
        return false;

    juce::FileInputStream in (source);

    // -1 copies up to the end of the source; a count short of its length means that reading or
    // writing broke off.
    return in.openedOk()
           && write ([&] (juce::OutputStream& out)
                     { return out.writeFromInputStream (in, -1) == in.getTotalLength(); });
}

bool StagedFile::commit()
{
    return temporary.overwriteTargetFileWithTemporary();
}

bool StagedFile::write (const std::function<bool (juce::OutputStream&)>& fill)
{
    const auto& target = temporary.getTargetFile();

    if (target.isDirectory() || ! target.hasWriteAccess())
        return false;

    juce::FileOutputStream out (temporary.getFile());

    if (! out.openedOk() || ! fill (out))
        return false;

    out.flush();

    // A full disk can take part of a write without reporting an error.
    return out.getStatus().wasOk() && temporary.getFile().getSize() == out.getPosition();
}
} // namespace zv
