/*
 * Copies a whole state from or to a host's stream, asking again after each partial transfer.
 */
#include "formats/clap/Streams.h"

namespace zv::clap
{
std::optional<juce::MemoryBlock> readAll (const abi::InputStream& stream)
{
    constexpr size_t largestState = 1 << 30;

    juce::MemoryOutputStream bytes;
    std::array<char, 4096> piece;

    // Tested before each read, so exactly 1 << 30 bytes still pass if the next read reports the
    // end.
    while (bytes.getDataSize() <= largestState)
    {
        const auto count = stream.read (&stream, piece.data(), piece.size());

        if (count == 0)
            return bytes.getMemoryBlock();

        if (count < 0)
            break;

        bytes.write (piece.data(), static_cast<size_t> (count));
    }

    return std::nullopt;
}

bool writeAll (const abi::OutputStream& stream, const juce::MemoryBlock& bytes)
{
    for (size_t written = 0; written < bytes.getSize();)
    {
        const auto count = stream.write (&stream, bytes.begin() + written, bytes.getSize() - written);

        // Zero counts as failure too, since the same request would otherwise repeat for ever.
        if (count <= 0)
            return false;

        written += static_cast<size_t> (count);
    }

    return true;
}
} // namespace zv::clap
