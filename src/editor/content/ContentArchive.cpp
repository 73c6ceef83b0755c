#include "editor/content/ContentArchive.h"

#include "editor/content/FolderUpdate.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zv
{
namespace
{
constexpr auto crcTable = []
{
    std::array<juce::uint32, 256> table {};

    for (juce::uint32 byte = 0; byte < table.size(); ++byte)
    {
        auto crc = byte;

        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ ((crc & 1) != 0 ? 0xedb88320u : 0u);

        table[byte] = crc;
    }

    return table;
}();

juce::uint32 extendCrc (juce::uint32 crc, const juce::uint8* bytes, int count)
{
    crc = ~crc;

    for (int i = 0; i < count; ++i)
        crc = crcTable[(crc ^ bytes[i]) & 0xff] ^ (crc >> 8);

    return ~crc;
}

/** The CRC-32 of each entry, which juce::ZipFile neither checks nor tells. Nothing when the file is no zip archive,
    or when a name is not UTF-8, since a juce::String made of that is read beyond its end.
*/
std::optional<std::vector<juce::uint32>> readChecksums (const juce::File& file)
{
    constexpr int endRecordSize = 22, maxCommentSize = 65535, entrySignature = 0x02014b50;
    constexpr std::string_view endSignature = "PK\5\6";

    juce::FileInputStream in (file);
    juce::MemoryBlock tail;

    if (in.failedToOpen())
        return {};

    in.setPosition (std::max<juce::int64> (0, in.getTotalLength() - endRecordSize - maxCommentSize));
    in.readIntoMemoryBlock (tail);
    const auto end = std::string_view (tail.begin(), tail.getSize()).rfind (endSignature);

    if (end == std::string_view::npos || end + endRecordSize > tail.getSize())
        return {};

    std::vector<juce::uint32> checksums (juce::ByteOrder::littleEndianShort (tail.begin() + end + 10));
    juce::int64 position = juce::ByteOrder::littleEndianInt (tail.begin() + end + 16);

    for (auto& checksum : checksums)
    {
        std::array<char, 46> header {};
        const auto sizeAt = [&] (size_t offset) { return juce::ByteOrder::littleEndianShort (&header[offset]); };

        in.setPosition (position);
        in.read (header.data(), (int) header.size());

        if (juce::ByteOrder::littleEndianInt (header.data()) != entrySignature)
            return {};

        std::string name (sizeAt (28), '\0');
        in.read (name.data(), (int) name.size());

        if (! platform::isUtf8 (name))
            return {};

        checksum = juce::ByteOrder::littleEndianInt (&header[16]);
        position += (juce::int64) header.size() + sizeAt (28) + sizeAt (30) + sizeAt (32); // name, extras, comment
    }

    return checksums;
}

/** Whether the path, with "/" as its separator, leads out of the folder on any operating system. */
bool leaves (const juce::File& folder, const juce::String& path)
{
    if (path.isEmpty() || path.startsWithChar ('/') || path.containsChar (':'))
        return true;

    auto file = folder;

    for (const auto& name : juce::StringArray::fromTokens (path, "/", {}))
    {
        // Windows drops the dots and spaces at the end of a name.
        if (name.isNotEmpty() && name != "." && name.containsOnly (". "))
            return true;

        file = FolderUpdate::fileIn (file, name);

        if (file != folder && file.isSymbolicLink())
            return true;
    }

    return false;
}

juce::Result cannotWrite (const juce::String& path)
{
    return juce::Result::fail ("Could not write " + path);
}
} // namespace

ContentArchive::ContentArchive (const juce::File& zipFile)
    : checksums (readChecksums (zipFile)), zip (checksums ? zipFile : juce::File())
{
}

juce::Result ContentArchive::installInto (const juce::File& folder, const std::function<void (float)>& onProgress)
{
    if (const auto checked = check (folder); checked.failed())
        return checked;

    FolderUpdate update (folder);

    if (update.getStagingFolder().createDirectory().failed())
        return juce::Result::fail ("Could not write to the content folder");

    if (const auto fits = checkRoom (update.getStagingFolder()); fits.failed())
        return fits;

    if (const auto unpacked = unpack (update.getStagingFolder(), onProgress); unpacked.failed())
        return unpacked;

    for (const auto& path : pathsInInstallOrder())
        if (! update.moveIntoPlace (path))
            return cannotWrite (path);

    update.commit();
    return juce::Result::ok();
}

juce::Result ContentArchive::check (const juce::File& folder) const
{
    if (! checksums || (int) checksums->size() != zip.getNumEntries())
        return juce::Result::fail ("The download is not a zip archive");

    auto holdsFile = false;

    for (int i = 0; i < zip.getNumEntries(); ++i)
    {
        if (zip.getEntry (i)->isSymbolicLink || leaves (folder, pathOf (i)))
            return juce::Result::fail ("Unsafe path in the archive: " + pathOf (i));

        holdsFile = holdsFile || ! pathOf (i).endsWithChar ('/');
    }

    return holdsFile ? juce::Result::ok() : juce::Result::fail ("The archive is empty");
}

juce::Result ContentArchive::checkRoom (const juce::File& staging) const
{
    // A few hundred megabytes of samples, presets and skins; an archive that claims far more would fill the disk.
    constexpr juce::int64 mostContentBytes = 4LL << 30;
    juce::int64 unpackedBytes = 0;

    for (int i = 0; i < zip.getNumEntries(); ++i)
        unpackedBytes += std::max<juce::int64> (0, zip.getEntry (i)->uncompressedSize);

    if (unpackedBytes > mostContentBytes)
        return juce::Result::fail ("The archive unpacks to more than the content could ever need");

    if (unpackedBytes > staging.getBytesFreeOnVolume())
        return juce::Result::fail ("There is not enough free disk space for the content");

    return juce::Result::ok();
}

juce::Result ContentArchive::unpack (const juce::File& staging, const std::function<void (float)>& onProgress)
{
    for (int i = 0; i < zip.getNumEntries(); ++i)
    {
        onProgress ((float) i / (float) zip.getNumEntries());

        const auto path = pathOf (i);
        const auto target = FolderUpdate::fileIn (staging, path);

        if (! path.endsWithChar ('/'))
        {
            if (const auto result = unpackFile (i, target); result.failed())
                return result;
        }
        else if (target.createDirectory().failed())
        {
            return cannotWrite (path);
        }
    }

    return juce::Result::ok();
}

juce::Result ContentArchive::unpackFile (int index, const juce::File& target)
{
    if (target.isDirectory() || ! target.deleteFile() || target.create().failed())
        return cannotWrite (pathOf (index));

    const std::unique_ptr<juce::InputStream> in (zip.createStreamForEntry (index));
    juce::FileOutputStream out (target);
    std::vector<juce::uint8> block (65536);
    juce::uint32 crc = 0;

    for (auto remaining = zip.getEntry (index)->uncompressedSize; remaining > 0;)
    {
        if (juce::Thread::currentThreadShouldExit())
            return juce::Result::fail ("The install was stopped");

        const auto count = in->read (block.data(), (int) std::min (remaining, (juce::int64) block.size()));

        if (count <= 0)
            break;

        if (out.failedToOpen() || ! out.write (block.data(), (size_t) count))
            return cannotWrite (pathOf (index));

        crc = extendCrc (crc, block.data(), count);
        remaining -= count;
    }

    out.flush();

    if (out.getStatus().failed())
        return cannotWrite (pathOf (index));

    return crc == (*checksums)[(size_t) index] ? juce::Result::ok() : juce::Result::fail ("The archive is damaged");
}

juce::String ContentArchive::pathOf (int index) const
{
    return zip.getEntry (index)->filename.replaceCharacter ('\\', '/');
}

juce::StringArray ContentArchive::pathsInInstallOrder() const
{
    juce::StringArray paths;

    for (int i = 0; i < zip.getNumEntries(); ++i)
        paths.add (pathOf (i));

    paths.removeDuplicates (! juce::File::areFileNamesCaseSensitive());

    // The version goes last, so that the update is offered again even if the process dies on the way.
    paths.move (paths.indexOf (versionFileName), -1);
    return paths;
}
} // namespace zv
