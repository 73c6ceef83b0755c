#include "samples/ReaderGuards.h"

#include "platform/Files.h"
#include "platform/SafeXml.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace zv::readerGuards
{
namespace
{
/** A file's bytes as the framework's streams give them: a number that runs past the end reads as zero. */
class Bytes
{
public:
    explicit Bytes (std::string_view source) : bytes (source) {}

    size_t size() const { return bytes.size(); }
    bool holds (size_t start, size_t count) const { return start <= bytes.size() && count <= bytes.size() - start; }
    std::string_view text (size_t start, size_t count) const
    {
        return holds (start, count) ? bytes.substr (start, count) : "";
    }
    juce::uint8 byte (size_t index) const { return index < bytes.size() ? (juce::uint8) bytes[index] : 0; }

    juce::uint64 littleEndian (size_t start, size_t count) const
    {
        juce::uint64 value = 0;

        for (size_t i = holds (start, count) ? count : 0; i > 0; --i)
            value = (value << 8) | byte (start + i - 1);

        return value;
    }

    juce::uint32 bigEndian32 (size_t start) const
    {
        juce::uint32 value = 0;

        for (size_t i = 0; i < (holds (start, 4) ? 4u : 0u); ++i)
            value = (value << 8) | byte (start + i);

        return value;
    }

private:
    std::string_view bytes;
};

/** The framework's WAV reader sets up a named layout of the channels, which has room for 128 unnamed ones. And it takes
    the absolute value of an extensible format's channel mask as a signed number, which overflows for the mask of all
    speakers, the sign bit alone.
*/
bool wavFormatFits (const Bytes& file, size_t body, juce::uint64 length)
{
    constexpr juce::uint64 maxChannels = 128, extensible = 0xfffe, extensibleLength = 40, allSpeakers = 0x80000000;
    const auto isExtensible = file.littleEndian (body, 2) == extensible && length >= extensibleLength;

    return file.littleEndian (body + 2, 2) <= maxChannels
           && ! (isExtensible && file.littleEndian (body + 20, 4) == allSpeakers);
}

/** The WAV reader hands the text of an iXML or axml chunk, as far as the file holds it, to the framework's XML parser,
    which empty text does not reach.
*/
bool wavXmlIsSafe (std::string_view chunk)
{
    const auto text =
        juce::String::createStringFromData (chunk.data(), (int) std::min<size_t> (chunk.size(), 1u << 30));
    return text.isEmpty() || platform::isSafeToParse (text.toRawUTF8());
}

/** The AIFF reader walks an Apple category chunk in steps of 50 or 118 bytes and tests for a tag of three letters
    wherever it lands, also in the chunk's last two bytes, past the end of the block that it read them into; and it
    reads a tag as UTF-8 to the first zero byte. The walk is followed here, over the bytes that the reader takes.
*/
bool aiffCategoriesFit (std::string_view chunk)
{
    constexpr std::array<std::string_view, 10> genres { "Rock/Blues", "Electronic/Dance", "Jazz",
                                                        "Urban",      "World/Ethnic",     "Cinematic/New Age",
                                                        "Orchestral", "Country/Folk",     "Experimental",
                                                        "Other Genre" };
    const auto size = chunk.size();
    const auto isUpper = [&] (size_t i) { return chunk[i] >= 'A' && chunk[i] <= 'Z'; };
    const auto isLower = [&] (size_t i) { return chunk[i] >= 'a' && chunk[i] <= 'z'; };
    auto readsPastEnd = false;

    const auto isTag = [&] (size_t at)
    {
        for (size_t i = 0; i < 3; ++i)
        {
            if (at + i >= size)
                return ! (readsPastEnd = true);

            if (! (i == 0 ? isUpper (at) : isLower (at + i)))
                return false;
        }

        return true;
    };

    for (size_t at = 0; at < size;)
    {
        auto isGenre = false;

        if (isTag (at))
        {
            const auto tag = chunk.substr (at, chunk.find ('\0', at) - at);

            if (! platform::isUtf8 (tag))
                return false;

            isGenre = std::ranges::find (genres, tag) != genres.end();
        }

        if (readsPastEnd)
            return false;

        at += isGenre ? 118 : 50;

        if (at < size && chunk[at] == 0)
        {
            if (at + 52 < size && isTag (at + 50))
                at += 50;
            else if (at + 120 < size && isTag (at + 118))
                at += 118;
            else if (at + 170 < size && isTag (at + 168))
                at += 168;
        }
    }

    return true;
}

/** The AIFF reader adds a few entries of text for each record that the count of a marker or comment chunk claims,
    whatever bytes follow: a chunk of a few bytes claiming 65535 records takes it a second, and a file of such chunks
    minutes. A record takes at least 8 bytes, so the count must fit in the bytes of the chunk that the file holds.
*/
bool aiffRecordsFit (const Bytes& file, std::string_view type, size_t body, juce::uint64 presentBytes)
{
    constexpr juce::uint64 countBytes = 2, minRecordBytes = 8;

    if (type != "MARK" && type != "COMT")
        return true;

    const auto count = (juce::uint64) ((file.byte (body) << 8) | file.byte (body + 1));
    return count * minRecordBytes + countBytes <= std::max (presentBytes, countBytes);
}

/** A frame header as the framework's MP3 reader reads it. */
class Mp3Header
{
public:
    explicit Mp3Header (juce::uint32 headerWord) : word (headerWord) {}

    /** Whether the reader's search for a frame stops here, after frames of that layer (0 before the first). */
    bool isFrame (int layerSoFar) const
    {
        return (word & 0xffe00000) == 0xffe00000 && layer() != 4 && (layerSoFar <= 0 || layer() == layerSoFar)
               && bitrateIndex() != 15 && ((word >> 10) & 3) != 3 && (word & 3) != 2;
    }

    int layer() const { return 4 - (int) ((word >> 17) & 3); }
    int bitrateIndex() const { return (int) ((word >> 12) & 15); }
    bool isIntensityStereo() const { return ((word >> 6) & 3) == 1 && ((word >> 4) & 1) != 0; }

    /** The bytes that follow the header, of a frame of any layer but of free bit rate. */
    int frameSize() const
    {
        static constexpr int kilobitsPerSecond[2][3][15] {
            { { 0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448 },
              { 0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384 },
              { 0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320 } },
            { { 0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256 },
              { 0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160 },
              { 0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160 } },
        };
        static constexpr int ratesHz[9] { 44100, 48000, 32000, 22050, 24000, 16000, 11025, 12000, 8000 };

        const auto isVersion25 = (word & (1 << 20)) == 0;
        const auto isLowRate = isVersion25 || (word & (1 << 19)) == 0 ? 1 : 0;
        const auto rateHz = ratesHz[(int) ((word >> 10) & 3) + (isVersion25 ? 6 : isLowRate * 3)];
        const auto padding = (int) ((word >> 9) & 1);
        const auto kilobits = kilobitsPerSecond[isLowRate][layer() - 1][bitrateIndex()];

        switch (layer())
        {
            case 1: return (kilobits * 12000 / rateHz + padding) * 4 - 4;
            case 2: return kilobits * 144000 / rateHz + padding - 4;
            default: return kilobits * 144000 / (rateHz << isLowRate) + padding - 4;
        }
    }

private:
    juce::uint32 word;
};

/** What the reader finds where it looks for the tag of a variable-rate file. It reads beyond the end of a short file
    into a buffer that it has not filled, so there the answer is not known.
*/
struct TagSearch
{
    enum class Outcome
    {
        absent,
        present,
        unknown
    };

    Outcome outcome = Outcome::absent;
    std::optional<size_t> skipBytes; // how far the reader moves on past a tag; unknown when the header is
};

TagSearch findTag (const Bytes& file, size_t position)
{
    using Outcome = TagSearch::Outcome;

    if (! file.holds (position, 4))
        return { Outcome::unknown, {} };

    static constexpr int kilobitsPerSecond[2][16] {
        { 0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, -1 },
        { 0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, -1 },
    };
    static constexpr int ratesHz[3][4] { { 22050, 24000, 16000, -1 },
                                         { 44100, 48000, 32000, -1 },
                                         { 11025, 12000, 8000, -1 } };

    const auto second = file.byte (position + 1), third = file.byte (position + 2), fourth = file.byte (position + 3);

    if (((second >> 1) & 3) != 1)
        return {};

    const auto type = (second >> 3) & 1;
    const auto isMono = ((fourth >> 6) & 3) == 3;
    const auto rateHz = ratesHz[(second >> 4) == 0xe ? 2 : type][(third >> 2) & 3];
    const auto headerBytes = (type + 1) * 72000 * kilobitsPerSecond[type][(third >> 4) & 15] / rateHz;
    const size_t tagOffset = type != 0 ? (isMono ? 21 : 36) : (isMono ? 13 : 21);
    const TagSearch found { Outcome::present, (size_t) std::max (headerBytes, 1) };

    if (! file.holds (position + tagOffset, 4))
        return { Outcome::unknown, found.skipBytes };

    const auto tag = file.text (position + tagOffset, 4);
    return tag == "Xing" || tag == "Info" ? found : TagSearch {};
}

/** Where the reader begins: after an ID3 tag of a shape that it knows. */
size_t mp3Start (const Bytes& file)
{
    if (file.text (0, 3) != "ID3" || ! file.holds (4, 6) || file.byte (4) == 0xff
        || ((file.byte (6) | file.byte (7) | file.byte (8) | file.byte (9)) & 0x80) != 0)
        return 0;

    return 10 + (size_t) ((file.byte (6) << 21) | (file.byte (7) << 14) | (file.byte (8) << 7) | file.byte (9));
}
} // namespace

bool mayBeRead (const juce::File& file)
{
    const auto isOgg = file.hasFileExtension ("ogg"), isMp3 = file.hasFileExtension ("mp3");
    const auto isWav = file.hasFileExtension ("wav;bwf"), isAiff = file.hasFileExtension ("aif;aiff");

    if (! platform::isRegularFile (file))
        return false;

    if (! (isOgg || isMp3 || isWav || isAiff))
        return true;

    const juce::MemoryMappedFile mapped (file, juce::MemoryMappedFile::readOnly);

    if (mapped.getData() == nullptr)
        return file.getSize() == 0; // which no reader takes

    const std::string_view bytes (static_cast<const char*> (mapped.getData()), mapped.getSize());
    return isOgg ? oggLinksAgree (bytes) : isMp3 ? mp3AvoidsIntensityStereo (bytes) : chunksFit (bytes, isAiff);
}

bool oggLinksAgree (std::string_view bytes)
{
    // The identification header that begins each link. Sought anywhere, not only where a page begins, since the
    // decoder may find one that a page walk would pass over.
    constexpr std::string_view identification ("\x01vorbis", 7);
    const Bytes file (bytes);
    std::optional<std::pair<juce::uint64, juce::uint64>> firstLink;

    for (auto at = bytes.find (identification); at != bytes.npos; at = bytes.find (identification, at + 1))
    {
        const std::pair link { (juce::uint64) file.byte (at + 11), file.littleEndian (at + 12, 4) };

        if (firstLink.has_value() && link != *firstLink)
            return false;

        firstLink = link;
    }

    return true;
}

bool chunksFit (std::string_view bytes, bool isAiff)
{
    // The chunks that the readers allocate at their claimed length before they read them.
    const auto allocatesClaim = [isAiff] (std::string_view type)
    { return type == "INST" || (! isAiff && (type == "bext" || type == "smpl" || type == "inst" || type == "cue ")); };

    const Bytes file (bytes);
    const auto isRf64 = ! isAiff && file.text (0, 4) == "RF64";
    juce::uint64 rf64DataLength = 0;
    size_t position = 12;

    if (isRf64)
    {
        const auto length = file.littleEndian (16, 4);

        if (file.text (12, 4) != "ds64")
        {
            position = 16;
        }
        else
        {
            if (length < 28)
                return true; // the reader gives up here

            rf64DataLength = file.littleEndian (28, 8);
            position = (size_t) std::min<juce::uint64> (20 + length + (length & 1), file.size());
        }
    }

    // The walk goes on to the end of the file, past a length in the header: it may look at more chunks than the
    // reader does, never at fewer.
    while (file.holds (position, 8))
    {
        const auto type = file.text (position, 4);
        const auto body = position + 8;
        const auto remaining = (juce::uint64) (file.size() - body);
        auto length = isAiff ? (juce::uint64) file.bigEndian32 (position + 4) : file.littleEndian (position + 4, 4);

        if (allocatesClaim (type) && length > remaining)
            return false;

        if (! isAiff && type == "fmt " && ! wavFormatFits (file, body, length))
            return false;

        if (! isAiff && (type == "iXML" || type == "axml")
            && ! wavXmlIsSafe (bytes.substr (body, (size_t) std::min (length, remaining))))
            return false;

        if (isAiff && ! aiffRecordsFit (file, type, body, std::min (length, remaining)))
            return false;

        // The reader skips 4 bytes and takes the rest of the claim, or of the file when the claim is below 4.
        if (isAiff && type == "cate" && remaining > 4
            && ! aiffCategoriesFit (
                bytes.substr (body + 4, length < 4 ? bytes.npos : (size_t) std::min (length, remaining) - 4)))
            return false;

        if (isRf64 && type == "data" && rf64DataLength > 0)
            length = rf64DataLength;

        if (length >= remaining)
            break;

        const auto end = body + (size_t) length;
        position = end + (isAiff ? (end & 1) : (length & 1));
    }

    return true;
}

bool mp3AvoidsIntensityStereo (std::string_view bytes)
{
    // The reader goes from frame to frame, looking for the next header from where the last frame ends, and takes only
    // headers of the layer of the last header that it read. A header of free bit rate fails, and the next read goes on
    // from the byte after it. After a failed read it may also start again from a frame that it passed, still holding
    // the layer of the header that failed. So every frame is followed, of every layer, and every start from a frame
    // passed with every layer read anywhere.
    constexpr size_t searchBytes = 32768;

    struct Start
    {
        size_t position;
        bool looksForTag;
        int layerSoFar; // 0 before the first header
    };

    const Bytes file (bytes);
    std::vector<juce::uint8> seen (file.size()); // a bit for each tag search and layer, of the starts there
    std::vector<Start> due;
    std::vector<size_t> framesPassed;
    std::array<bool, 4> isLayerRead {};
    auto headersToTry = 8 * file.size() + 65536; // more than any file of frames needs

    const auto follow = [&] (Start start)
    {
        if (start.position >= file.size())
            return;

        const auto flag = (juce::uint8) (1 << (start.layerSoFar * 2 + (start.looksForTag ? 1 : 0)));

        if ((seen[start.position] & flag) == 0)
        {
            seen[start.position] |= flag;
            due.push_back (start);
        }
    };

    const auto readLayer = [&] (int layer)
    {
        if (std::exchange (isLayerRead[(size_t) layer], true))
            return;

        for (const auto frame : framesPassed)
            follow ({ frame, true, layer });
    };

    if (file.size() == 0)
        return true;

    follow ({ mp3Start (file), true, 0 });

    while (! due.empty())
    {
        const auto start = due.back();
        due.pop_back();

        if (start.looksForTag)
        {
            const auto tag = findTag (file, start.position);

            if (tag.outcome != TagSearch::Outcome::absent)
            {
                if (tag.skipBytes.has_value())
                    follow ({ start.position + *tag.skipBytes, true, start.layerSoFar });
                else
                    for (auto position = start.position + 1; position < file.size(); ++position)
                        follow ({ position, true, start.layerSoFar });
            }

            if (tag.outcome == TagSearch::Outcome::present)
                continue;
        }

        std::optional<size_t> frame;

        for (auto position = start.position; file.holds (position, 4) && position <= start.position + searchBytes;
             ++position)
        {
            if (headersToTry-- == 0)
                return false;

            if (Mp3Header (file.bigEndian32 (position)).isFrame (start.layerSoFar))
            {
                frame = position;
                break;
            }
        }

        if (! frame.has_value())
            continue;

        const Mp3Header header (file.bigEndian32 (*frame));

        if (header.layer() == 3 && header.bitrateIndex() != 0 && header.isIntensityStereo())
            return false;

        framesPassed.push_back (*frame);

        for (int layer = 1; layer <= 3; ++layer)
            if (isLayerRead[(size_t) layer])
                follow ({ *frame, true, layer });

        readLayer (header.layer());

        // A header of free bit rate fails the read, and the next read looks on from the byte after it.
        if (header.bitrateIndex() == 0)
        {
            follow ({ *frame + 4, true, header.layer() });
            follow ({ *frame + 4, false, header.layer() });
        }
        else
        {
            follow ({ *frame + 4 + (size_t) header.frameSize(), *frame > start.position, header.layer() });
        }
    }

    return true;
}
} // namespace zv::readerGuards
