#pragma once

#include <juce_core/juce_core.h>

namespace zv
{
/** A WAV or AIFF file for the framework's readers.

    They walk some chunks until the position reaches the chunk's declared end, which in a file that was cut short it
    never does. So once a read has found nothing, the position lies beyond any chunk until it is set back.
*/
class ChunkFileStream final : public juce::FileInputStream
{
public:
    using FileInputStream::FileInputStream;

    int read (void* destination, int numBytes) override
    {
        const auto numRead = hasRunOut ? 0 : FileInputStream::read (destination, numBytes);
        hasRunOut = hasRunOut || (numBytes > 0 && numRead == 0);
        return numRead;
    }

    juce::int64 getPosition() override { return hasRunOut ? beyondAnyChunk : FileInputStream::getPosition(); }

    bool setPosition (juce::int64 position) override
    {
        hasRunOut = hasRunOut && position > getTotalLength();
        return hasRunOut || FileInputStream::setPosition (position);
    }

private:
    static constexpr juce::int64 beyondAnyChunk = 1LL << 60;
    bool hasRunOut = false;
};
} // namespace zv
