#pragma once

#include <juce_core/juce_core.h>

#include <atomic>

namespace zv
{
/** A compressed file for the framework's readers, which tells when a reader has asked for bytes at its end, and which
    ends at once when the load is to stop: a reader may decode a whole file while it opens it.

    The decoders read ahead only as far as they need to, so once one has come to the end, all that follows is what
    the reader still holds: a header that claims more frames than that cannot be taken at its word.
    Loader thread.
*/
class WatchedFileStream final : public juce::FileInputStream
{
public:
    /** The flag, which may be null, outlives the stream. */
    WatchedFileStream (const juce::File& file, const std::atomic<bool>* stopRequest)
        : FileInputStream (file), shouldStop (stopRequest)
    {
    }

    int read (void* destination, int numBytes) override
    {
        const auto numRead = isStopped() ? 0 : FileInputStream::read (destination, numBytes);
        hasRunDry = hasRunDry || (numBytes > 0 && numRead == 0);
        return numRead;
    }

    /** A decoder asks this before it reads more. */
    bool isExhausted() override
    {
        const auto isAtEnd = isStopped() || FileInputStream::isExhausted();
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
    bool isStopped() const { return shouldStop != nullptr && shouldStop->load(); }

    const std::atomic<bool>* shouldStop;
    bool hasRunDry = false;
};
} // namespace zv
