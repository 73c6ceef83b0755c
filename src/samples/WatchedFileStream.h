#pragma once

#include <juce_core/juce_core.h>

namespace zv
{
/** A compressed file for the framework's readers, which tells when a reader has asked for bytes at its end.

    The decoders read ahead only as far as they need to, so once one has come to the end, all that follows is what
    the reader still holds: a header that claims more frames than that cannot be taken at its word.
*/
class WatchedFileStream final : public juce::FileInputStream
{
public:
    using FileInputStream::FileInputStream;

    int read (void* destination, int numBytes) override
    {
        const auto numRead = FileInputStream::read (destination, numBytes);
        hasRunDry = hasRunDry || (numBytes > 0 && numRead == 0);
        return numRead;
    }

    /** A decoder asks this before it reads more. */
    bool isExhausted() override
    {
        const auto isAtEnd = FileInputStream::isExhausted();
        hasRunDry = hasRunDry || isAtEnd;
        return isAtEnd;
    }

    /** Whether, since the last call of startWatching(), a read has found nothing more or the end was asked for. A
        reader that goes back does not undo it.
    */
    bool hasReadPastEnd() const { return hasRunDry; }

    /** Forgets the reads so far: a reader may look at the end of the file while it opens it. */
    void startWatching() { hasRunDry = false; }

private:
    bool hasRunDry = false;
};
} // namespace zv
