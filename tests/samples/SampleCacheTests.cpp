/*
 * Loads audio files through the sample cache and checks the decoded frames, or that a file which
 * cannot be used is reported as failed and reads as empty. The tests take fixtures as they are,
 * patch or extend their bytes, or write new files to the scratch folder. Most then go through one
 * helper that requests a path, waits for its key and fetches the data. Tests of blocking,
 * destruction and notification call the cache directly, as there the order of the steps matters.
 */
#include "samples/SampleCache.h"

#include "support/AudioFiles.h"
#include "support/BuildPaths.h"
#include "support/Messages.h"
#include "support/Scratch.h"
#include "support/Watchdog.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace zv::test
{
namespace
{
struct SampleCacheTest : testing::Test
{
    // Requests, waits up to a minute and fetches, all by the same key. A failed load still ends
    // the wait, and the callers dereference the result: a failure shows in isReady(), not as a
    // null pointer.
    std::shared_ptr<const AudioData> load (const juce::String& path)
    {
        cache.requestSample (path);
        EXPECT_TRUE (cache.waitForLoads ({ cache.getKey (path) }, 60'000));
        return cache.getAudioData (cache.getKey (path));
    }

    SampleCache cache;
};

juce::File fixture (const juce::String& name)
{
    return sourceFolder().getChildFile ("tests/samples/fixtures").getChildFile (name);
}

// Creating the file first makes it exist even when there are no bytes to write. The bytes are
// appended, so a name must be new in the scratch folder.
juce::String writeBytes (const juce::String& name, const juce::MemoryBlock& bytes)
{
    const auto file = scratchFolder().getChildFile (name);
    file.create();
    file.appendData (bytes.getData(), bytes.getSize());
    return file.getFullPathName();
}

/** A fixture with some of its bytes overwritten. */
juce::MemoryBlock patchedBytes (const juce::String& source, int offset, std::vector<juce::uint8> patch)
{
    // The size stays that of the fixture, as the patch overwrites in place. An empty patch gives
    // an unchanged copy.
    juce::MemoryBlock bytes;
    fixture (source).loadFileAsData (bytes);
    bytes.copyFrom (patch.data(), offset, patch.size());
    return bytes;
}

/** The same as a file. */
juce::String patched (const juce::String& source, const juce::String& name, int offset, std::vector<juce::uint8> patch)
{
    return writeBytes (name, patchedBytes (source, offset, std::move (patch)));
}

/** The tones as an AIFF file with three markers and two comments, one of each without text. */
juce::MemoryBlock aiffWithMarkersAndComments()
{
    // Marker 2 has a label with empty text, while marker 3 has neither a label nor an offset.
    const std::map<juce::String, juce::String> fields {
        { "NumCuePoints", "3" },        { "Cue0Identifier", "1" },      { "Cue0Offset", "100" },
        { "Cue1Identifier", "2" },      { "Cue1Offset", "3200" },       { "Cue2Identifier", "3" },
        { "NumCueLabels", "2" },        { "CueLabel0Identifier", "1" }, { "CueLabel0Text", "Hit" },
        { "CueLabel1Identifier", "2" }, { "CueLabel1Text", "" },        { "NumCueNotes", "2" },
        { "CueNote0Text", "Take 3" },   { "CueNote1Text", "" },
    };
    juce::StringPairArray metadata;
    metadata.addMap (fields);

    juce::AiffAudioFormat aiff;
    // Declared outside the block below because the stream writes into it and settles its final
    // size when it is flushed or destroyed, which has to happen before the return.
    juce::MemoryBlock bytes;

    {
        const std::unique_ptr<juce::AudioFormatReader> tones (
            aiff.createReaderFor (fixture ("tones.aiff").createInputStream().release(), true));
        const std::unique_ptr<juce::AudioFormatWriter> writer (
            aiff.createWriterFor (new juce::MemoryOutputStream (bytes, false), 32000.0, 2, 16, metadata, 0));

        if (tones == nullptr || writer == nullptr || ! writer->writeFromAudioReader (*tones, 0, tones->lengthInSamples))
            ADD_FAILURE() << "the tones could not be written as AIFF";
    } // the writer completes the header as it goes

    return bytes;
}

/** The amplitude of one frequency in 0.1 s from the middle of a fixture. */
double levelAt (const AudioData& data, int channel, double hz)
{
    // At 32,000 Hz, 3200 samples hold 50 whole cycles of 500 Hz and 100 of 1000 Hz, so neither
    // tone leaks into the measurement of the other. Frames 2400 to 5599 are read, so the data must
    // hold at least 5600.
    constexpr int start = 2400, count = 3200;
    std::complex<double> sum;

    for (int i = 0; i < count; ++i)
        sum += std::polar (1.0, juce::MathConstants<double>::twoPi * hz * i / 32000.0)
               * (double) data.getBuffer().getSample (channel, start + i);

    // A sine of amplitude A sums to a magnitude of A * count / 2, whatever its phase, so this
    // factor gives back A: a sum of 800 means 0.5.
    return 2.0 * std::abs (sum) / count;
}
} // namespace

TEST_F (SampleCacheTest, DecodesEveryFormat)
{
    // The same sound under a short extension in capitals, so that the choice of a decoder is
    // tested for both.
    const auto aif = scratchFolder().getChildFile ("TONES.AIF");
    ASSERT_TRUE (fixture ("tones.aiff").copyFileTo (aif));

    for (const auto& file : { fixture ("tones.wav"), fixture ("tones.aiff"), aif, fixture ("tones.flac"),
                              fixture ("tones.ogg"), fixture ("tones.mp3") })
    {
        SCOPED_TRACE (file.getFileName());
        const auto data = load (file.getFullPathName());

        ASSERT_TRUE (data->isReady());
        EXPECT_EQ (data->getSampleRate(), 32000);
        ASSERT_GE (data->getNumFrames(), 6400);
        // MP3 codes blocks of 1152 frames and may add padding, so up to three blocks more are
        // allowed, 9856 frames in all. The other formats must give exactly 6400.
        EXPECT_LE (data->getNumFrames(), file.hasFileExtension ("mp3") ? 6400 + 3 * 1152 : 6400);
        EXPECT_NEAR (levelAt (*data, 0, 500.0), 0.5, 0.04);
        EXPECT_NEAR (levelAt (*data, 1, 1000.0), 0.25, 0.02);
        // The left tone must be absent on the right, which would show channels that were swapped
        // or mixed.
        EXPECT_LT (levelAt (*data, 1, 500.0), 0.01);
    }

    EXPECT_FALSE (cache.hasFailedLoads());
    EXPECT_FALSE (cache.hasPendingRequests());
}

TEST_F (SampleCacheTest, MonoFileOfSeveralSlicesFillsBothChannelsExactly)
{
    // Dividing by a power of two is exact in a float, so the samples can be compared without a
    // tolerance. No two frames share a value, so a slice put in the wrong place is noticed.
    const auto ramp = [] (int frame) { return (float) frame / 65536.0f; };
    const auto data = load (writeWav ("ramp.wav", 40000, ramp));
    ASSERT_EQ (data->getNumFrames(), 40000);

    for (int frame = 0; frame < 40000; ++frame)
        for (const auto channel : { 0, 1 })
            ASSERT_EQ (data->getBuffer().getSample (channel, frame), ramp (frame)) << frame;
}

TEST_F (SampleCacheTest, ValuesThatAreNotFiniteBecomeSilence)
{
    const float values[] { 0.25f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity() };
    const auto data = load (writeWav ("odd.wav", 3, [&] (int frame) { return values[frame]; }));

    ASSERT_EQ (data->getNumFrames(), 3);
    // Reads the right channel, which a mono file fills with a copy, so the copy must be free of
    // such values too.
    const auto* right = data->getBuffer().getReadPointer (1);
    EXPECT_EQ (std::vector (right, right + 3), (std::vector { 0.25f, 0.0f, 0.0f }));
}

TEST_F (SampleCacheTest, PathsWithEqualHashesKeepTheirOwnSounds)
{
    // With a multiplier of 31, "Aa" gives 65 * 31 + 97 = 2112 and "BB" gives 66 * 31 + 66 = 2112,
    // and the rest of the two paths is equal. The lengths of 10 and 20 frames tell the sounds
    // apart.
    const auto first = writeWav ("Aa.wav", 10, 0.25f), second = writeWav ("BB.wav", 20, 0.75f);
    ASSERT_EQ (first.hashCode(), second.hashCode());

    EXPECT_EQ (load (first)->getNumFrames(), 10);
    EXPECT_EQ (load (second)->getNumFrames(), 20);
    EXPECT_EQ (load (second)->getKey(), cache.getKey (second));
    // A path that takes a detour through ".." must share the entry of the plain one, down to the
    // same data object.
    EXPECT_EQ (load (scratchFolder().getFullPathName() + "/other/../Aa.wav"), load (first));
}

TEST_F (SampleCacheTest, UnreadableFilesFailAndReadAsEmpty)
{
    // An instrument chunk after the audio that claims 4 GiB, which the reader would allocate, in a FORM grown to hold
    // it.
    auto claimingInstrument = patchedBytes ("tones.aiff", 0, {});
    // The size field is big-endian and reads 0xfffffff0, yet four bytes follow it.
    const juce::uint8 instrument[] { 'I', 'N', 'S', 'T', 0xff, 0xff, 0xff, 0xf0, 0, 0, 0, 0 };
    claimingInstrument.append (instrument, sizeof (instrument));
    // The FORM size leaves out the 8 bytes of the ID and the size itself, and is stored big-endian
    // at offset 4. Without the update the new chunk would lie outside the form.
    const auto formSize = juce::ByteOrder::swapIfLittleEndian ((juce::uint32) claimingInstrument.getSize() - 8);
    claimingInstrument.copyFrom (&formSize, 4, 4);

    // The WAV patches hit fields of a plain 44-byte header: channels at 22, sample rate at 24,
    // bits per sample at 34 and the data size at 40, all little-endian, so { 0, 0x10 } is 4096
    // channels. In FLAC the total frame count takes the low half of byte 21 and the four bytes
    // after it, big-endian, so { 0x10, 0, 0, 0 } at 22 is 2^28.
    const juce::String paths[] {
        scratchFolder().getChildFile ("missing.wav").getFullPathName(),
        "",
        "relative.wav",
        "Q:\\Samples\\kick.wav",
        writeBytes ("empty.flac", {}),
        writeBytes ("text.ogg", { "not audio at all", 16 }),
        writeBytes ("text.mp3", { "not audio at all", 16 }),
        patched ("tones.wav", "unknown.xyz", 0, { 'R' }),
        patched ("tones.wav", "no rate.wav", 24, { 0, 0, 0, 0 }),
        patched ("tones.wav", "claims two gigabytes.wav", 40, { 0xf0, 0xff, 0xff, 0x7f }),
        patched ("tones.flac", "claims 2^36 frames.flac", 21, { 0xff, 0xff, 0xff, 0xff, 0xff }),
        patched ("tones.flac", "claims 2^28 frames.flac", 22, { 0x10, 0, 0, 0 }),
        patched ("tones.wav", "4096 channels.wav", 22, { 0, 0x10 }),
        patched ("tones.wav", "12 bits.wav", 34, { 12, 0 }),
        writeBytes ("instrument claims 4 GiB.aiff", claimingInstrument),
    };

    for (const auto& path : paths)
    {
        SCOPED_TRACE (path);
        const auto data = load (path);

        // Failure still yields an object, with an empty buffer, so a reader of the data needs no
        // separate path for it.
        EXPECT_FALSE (data->isReady());
        EXPECT_EQ (data->getBuffer().getNumSamples(), 0);
        EXPECT_TRUE (cache.collectFailedLoads().contains (cache.getKey (path)));
    }
}

TEST_F (SampleCacheTest, HostileFilesFailAtOnceAndWithinTheirSize)
{
    const auto files = fixture ("hostile").findChildFiles (juce::File::findFiles, false);
    // The loop below would pass without testing anything if the folder were empty or not found, so
    // the number of fixtures is fixed here and must change with them.
    ASSERT_EQ (files.size(), 18);

    for (const auto& file : files)
    {
        SCOPED_TRACE (file.getFileName());
        const Watchdog watchdog ("Loading " + file.getFileName().toStdString(), 30, 256);
        const auto data = load (file.getFullPathName());

        EXPECT_FALSE (data->isReady());
        EXPECT_TRUE (cache.collectFailedLoads().contains (cache.getKey (file.getFullPathName())));
    }
}

TEST_F (SampleCacheTest, PipesAndDevicesFailWithoutHoldingUpTheLoader)
{
    juce::StringArray paths;

    for (const auto* extension : { "wav", "aiff", "ogg", "mp3", "flac" })
    {
        const auto fifo = scratchFolder().getChildFile (juce::String ("x.") + extension).getFullPathName();
        // Opening a pipe for reading normally blocks until someone opens it for writing, which
        // nobody does here.
        ASSERT_EQ (mkfifo (fifo.toRawUTF8(), 0600), 0);
        paths.add (fifo);
    }

    const auto device = scratchFolder().getChildFile ("zero.wav");
    // The link gives an endless device a .wav name, so it cannot be turned away by its extension.
    ASSERT_TRUE (juce::File ("/dev/zero").createSymbolicLink (device, false));
    paths.add (device.getFullPathName());

    const Watchdog watchdog ("Loading pipes and devices", 30, 256);
    const auto ordinary = writeWav ("ordinary.wav", 1000);

    // The odd paths are all requested before the ordinary file, so a loader stuck on one of them
    // would keep that file waiting.
    for (const auto& path : paths)
        cache.requestSample (path);

    EXPECT_TRUE (load (ordinary)->isReady());

    for (const auto& path : paths)
    {
        SCOPED_TRACE (path);
        EXPECT_FALSE (load (path)->isReady());
        EXPECT_TRUE (cache.collectFailedLoads().contains (cache.getKey (path)));
    }
}

TEST (SampleCache, IsDestroyedInTimeUnderAReaderThatDoesNotReturn)
{
    // A format whose reader waits in its first read until it is let go.
    struct Stuck
    {
        // The reader signals isReading on entering its read, the test signals isLetGo to release
        // it, and the format signals isGone when destroyed. The events reset themselves, so one
        // signal releases one wait.
        juce::WaitableEvent isReading, isLetGo, isGone;
    };

    struct StuckReader final : juce::AudioFormatReader
    {
        // Fills in a plausible header, since a file without a rate or frames could be turned down
        // before the read that has to block.
        StuckReader (juce::InputStream* stream, Stuck& sharedStuck)
            : AudioFormatReader (stream, "Stuck"), stuck (sharedStuck)
        {
            sampleRate = 44100.0;
            bitsPerSample = 16;
            numChannels = 1;
            lengthInSamples = 100;
        }

        bool readSamples (int* const*, int, int, juce::int64, int) override
        {
            stuck.isReading.signal();
            // A negative timeout waits without limit, so nothing but the test's signal ends this
            // read.
            stuck.isLetGo.wait (-1);
            return false;
        }

        Stuck& stuck;
    };

    struct StuckFormat final : juce::AudioFormat
    {
        explicit StuckFormat (Stuck& sharedStuck) : AudioFormat ("Stuck", ".stuck"), stuck (sharedStuck) {}
        // The cache takes ownership of the format, so its destruction shows that the loader no
        // longer holds on to it.
        ~StuckFormat() override { stuck.isGone.signal(); }
        juce::Array<int> getPossibleSampleRates() override { return { 44100 }; }
        juce::Array<int> getPossibleBitDepths() override { return { 16 }; }
        bool canDoMono() override { return true; }
        bool canDoStereo() override { return true; }
        bool isCompressed() override { return true; }

        juce::AudioFormatReader* createReaderFor (juce::InputStream* stream, bool) override
        {
            // The reader takes ownership of the stream.
            return new StuckReader (stream, stuck);
        }

        juce::AudioFormatWriter* createWriterFor (juce::OutputStream*, double, unsigned int, int,
                                                  const juce::StringPairArray&, int) override
        {
            return nullptr;
        }

        Stuck& stuck;
    };

    static Stuck stuck; // read by the loader thread until it ends, after this test
    const auto path = writeBytes ("runaway.stuck", { "some bytes", 10 });

    {
        // The destructor may wait for the loader for stopTimeoutMs before it gives up, so the
        // limit is that time and 10 seconds to spare.
        const Watchdog watchdog ("Destroying a cache under a reader that does not return",
                                 SampleCache::stopTimeoutMs / 1000 + 10, 256);
        SampleCache cache (std::make_unique<StuckFormat> (stuck));
        cache.requestSample (path);
        // Leaving the block before the read has begun would test the destruction of an idle cache,
        // so this waits until the loader is inside the reader.
        ASSERT_TRUE (stuck.isReading.wait (10'000));
    }

    // Another cache is not held up by it.
    SampleCache next;
    const auto ordinary = writeWav ("ordinary.wav", 1000);
    next.requestSample (ordinary);
    EXPECT_TRUE (next.waitForLoads ({ next.getKey (ordinary) }, 10'000));
    EXPECT_TRUE (next.getAudioData (next.getKey (ordinary))->isReady());

    // The loader that was left behind ends once its reader returns.
    stuck.isLetGo.signal();
    // Waiting here also keeps the test from ending while the released loader is still on its way
    // out.
    EXPECT_TRUE (stuck.isGone.wait (10'000));
}

TEST_F (SampleCacheTest, ACompressedFileTakesTheMemoryOfWhatItHoldsNotOfWhatItClaims)
{
    constexpr int heldFrames = 3 * 48000;
    juce::AudioBuffer<float> noise (2, heldFrames);
    // Noise hardly compresses, which keeps the encoded files large and so their claims too. The
    // fixed seed gives the same samples in each run.
    juce::Random random (26);

    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < heldFrames; ++i)
            noise.setSample (channel, i, random.nextFloat() - 0.5f);

    const auto encoded = [&] (juce::AudioFormat&& format)
    {
        juce::MemoryBlock bytes;
        const std::unique_ptr<juce::AudioFormatWriter> writer (
            format.createWriterFor (new juce::MemoryOutputStream (bytes, false), 48000.0, 2, 16, {}, 0));
        EXPECT_TRUE (writer != nullptr && writer->writeFromAudioSampleBuffer (noise, 0, heldFrames));
        return bytes;
    };

    // Each header claims nearly as many frames as a byte of a compressed file could hold.
    const auto claimFor = [] (const juce::MemoryBlock& bytes) { return (juce::uint64) bytes.getSize() * 2000; };

    auto flac = encoded (juce::FlacAudioFormat());
    const auto flacClaim = claimFor (flac);
    auto* const streamInfo = static_cast<juce::uint8*> (flac.getData());
    // The count has 36 bits. Its top four go into the low half of this byte, whose high half
    // belongs to the sample size and must be kept; the other 32 follow as a big-endian number.
    streamInfo[21] = (juce::uint8) ((streamInfo[21] & 0xf0) | (flacClaim >> 32));
    const auto lowClaim = juce::ByteOrder::swapIfLittleEndian ((juce::uint32) flacClaim);
    std::memcpy (streamInfo + 22, &lowClaim, 4);

    // The Ogg claim is the granule position of the last page, which has a checksum.
    auto ogg = encoded (juce::OggVorbisAudioFormat());
    auto* const oggBytes = static_cast<juce::uint8*> (ogg.getData());
    // Searches backwards from the last place where four bytes fit, so the first match is the start
    // of the last page.
    size_t page = ogg.getSize() - 4;

    while (page > 0 && std::memcmp (oggBytes + page, "OggS", 4) != 0)
        --page;

    // The granule position is a little-endian 64-bit number at offset 6 of the page header.
    const auto oggClaim = juce::ByteOrder::swapIfBigEndian ((juce::uint64) claimFor (ogg));
    std::memcpy (oggBytes + page + 6, &oggClaim, 8);
    // The checksum covers the page with its own field set to zero, so the old value must be
    // cleared before the sum is taken.
    std::memset (oggBytes + page + 22, 0, 4);
    juce::uint32 crc = 0;

    // Ogg's CRC takes the high bit first, starts at zero and has no final inversion. A page with a
    // wrong checksum is dropped by the decoder, and the claim would go with it.
    for (auto i = page; i < ogg.getSize(); ++i)
    {
        crc ^= (juce::uint32) oggBytes[i] << 24;

        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) != 0 ? (crc << 1) ^ 0x04c11db7u : crc << 1;
    }

    const auto storedCrc = juce::ByteOrder::swapIfBigEndian (crc);
    std::memcpy (oggBytes + page + 22, &storedCrc, 4);

    for (const auto& [name, bytes] : { std::pair { "claims.flac", flac }, std::pair { "claims.ogg", ogg } })
    {
        SCOPED_TRACE (name);
        const Watchdog watchdog (std::string ("Loading ") + name, 60, 256);
        const auto data = load (writeBytes (name, bytes));

        ASSERT_TRUE (data->isReady());
        EXPECT_GE (data->getNumFrames(), heldFrames);
        // The bound is 144,000 + 262,144 + 16,384 = 422,528 frames, far below the claim, so memory
        // must follow what was decoded.
        EXPECT_LE (data->getNumFrames(), heldFrames + (1 << 18) + 16384);
        // Even noise between -0.5 and 0.5 has an RMS of about 0.29. Measuring the last tenth of a
        // second of the held sound shows that it was decoded to its end and not padded with
        // silence.
        EXPECT_GT (data->getBuffer().getRMSLevel (1, heldFrames - 4800, 4800), 0.1f);
    }
}

TEST_F (SampleCacheTest, FilesOfShapesNearThoseRefusedStillLoad)
{
    const auto bytesOf = [] (const juce::String& name)
    {
        juce::MemoryBlock bytes;
        fixture (name).loadFileAsData (bytes);
        return bytes;
    };
    const auto joined = [] (std::initializer_list<juce::MemoryBlock> parts)
    {
        juce::MemoryBlock whole;

        for (const auto& part : parts)
            whole.append (part.getData(), part.getSize());

        return whole;
    };
    // Takes a view with an explicit length, since the chunk headers contain zero bytes that would
    // end a C string.
    const auto text = [] (std::string_view bytes) { return juce::MemoryBlock (bytes.data(), bytes.size()); };

    // One cue point, and the RIFF size grown by its chunk.
    auto withCue =
        joined ({ bytesOf ("tones.wav"), text ({ "cue \x1c\0\0\0\x01\0\0\0", 12 }), juce::MemoryBlock (24, true) });
    // The cue chunk declares 0x1c = 28 bytes: 4 for the count and 24 for the one point. The RIFF
    // size leaves out the first 8 bytes of the file.
    const auto riffSize = (juce::uint32) withCue.getSize() - 8;
    withCue.copyFrom (&riffSize, 4, 4);

    // An Apple category chunk of a tag and a genre, in fields of 50 and 118 bytes, and the FORM size grown by it.
    juce::MemoryBlock categories (4 + 50 + 118, true);
    // The tag starts behind the 4 leading bytes and the genre at 4 + 50 = 54. The whole is 172
    // bytes, the 0xac in the chunk header.
    categories.copyFrom ("Loops", 4, 5);
    categories.copyFrom ("Rock/Blues", 54, 10);
    auto withCategories = joined ({ bytesOf ("tones.aiff"), text ({ "cate\0\0\0\xac", 8 }), categories });
    const auto formSize = juce::ByteOrder::swapIfLittleEndian ((juce::uint32) withCategories.getSize() - 8);
    withCategories.copyFrom (&formSize, 4, 4);

    // Metadata as recorders write it, padded with zeros, and the RIFF size grown by its chunk.
    constexpr char ixmlText[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<BWFXML><IXML_VERSION>2.1</IXML_VERSION>"
                                "<PROJECT>Caf\xc3\xa9 &amp; Bar</PROJECT></BWFXML>\0\0\0";
    // The array's size counts the terminator that the compiler adds; subtracting it keeps the
    // three zeros written as padding, which a length found by searching for a zero would lose.
    const std::string_view ixml (ixmlText, sizeof (ixmlText) - 1);
    auto withIxml = joined ({ bytesOf ("tones.wav"), text ("iXML"), juce::MemoryBlock (4, true), text (ixml) });
    const auto ixmlSize = (juce::uint32) ixml.size();
    // The joined bytes hold four zeros in place of the chunk size. They lie behind the original
    // file and the four letters of the chunk ID.
    withIxml.copyFrom (&ixmlSize, (int) bytesOf ("tones.wav").getSize() + 4, 4);
    const auto ixmlRiffSize = (juce::uint32) withIxml.getSize() - 8;
    withIxml.copyFrom (&ixmlRiffSize, 4, 4);

    // The untagged file sets the expected length, so tags before and after the audio must add no
    // frames.
    const auto mp3Frames = load (fixture ("tones.mp3").getFullPathName())->getNumFrames();

    // A 16-bit stereo frame takes 4 bytes. The cut file has 44 + 22,400 = 22,444 bytes, hence 5611
    // frames. The whole one has 44 + 25,600 = 25,644 bytes, hence 6411, although its header claims
    // 2^26 bytes of audio.
    const struct
    {
        juce::String name;
        juce::MemoryBlock bytes;
        std::optional<int> frames; // none where it is up to the decoder how far it reads, past the first 6400
    } cases[] {
        { "two links alike.ogg", joined ({ bytesOf ("tones.ogg"), bytesOf ("tones.ogg") }), {} },
        { "tagged.mp3",
          joined ({ text ({ "ID3\x03\0\0\0\0\0\x14", 10 }), juce::MemoryBlock (20, true), bytesOf ("tones.mp3"),
                    text ("TAG"), juce::MemoryBlock (125, true) }),
          mp3Frames },
        { "with a cue.wav", withCue, 6400 },
        // Loaded as far as every byte of the file, the header's too, could hold frames.
        { "cut short.wav", juce::MemoryBlock (bytesOf ("tones.wav").getData(), 44 + 4 * 5600), 5611 },
        { "claims 2^24 frames.wav", patchedBytes ("tones.wav", 40, { 0, 0, 0, 4 }), 6411 },
        { "markers and comments.aiff", aiffWithMarkersAndComments(), 6400 },
        { "categories.aiff", withCategories, 6400 },
        { "with iXML.wav", withIxml, 6400 },
    };

    for (const auto& [name, bytes, frames] : cases)
    {
        SCOPED_TRACE (name);
        const auto data = load (writeBytes (name, bytes));

        ASSERT_TRUE (data->isReady());
        EXPECT_EQ (data->getSampleRate(), 32000);
        // Where no count is given this compares the number with itself and passes; the next check
        // then demands at least 6400.
        EXPECT_EQ (data->getNumFrames(), frames.value_or (data->getNumFrames()));
        EXPECT_GE (data->getNumFrames(), frames.value_or (6400));
        EXPECT_NEAR (levelAt (*data, 0, 500.0), 0.5, 0.04);
    }
}

TEST_F (SampleCacheTest, FailureIsAnnouncedPendsUntilCollectedAndIsNotRetried)
{
    struct Listener : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { wasTold = true; }
        bool wasTold = false;
    } listener;

    cache.addChangeListener (&listener);
    const auto path = scratchFolder().getChildFile ("late.wav").getFullPathName();
    // A key that was not requested yet has no data object at all, unlike one whose load has
    // failed.
    EXPECT_EQ (cache.getAudioData (cache.getKey (path)), nullptr);

    load (path);
    // Change messages are delivered later through the message loop, so the flag may still be unset
    // when load() returns.
    EXPECT_TRUE (waitUntil ([&] { return listener.wasTold; }));
    EXPECT_TRUE (cache.hasFailedLoads());
    // The load is over, but a failure counts as pending until it is collected.
    EXPECT_TRUE (cache.hasPendingRequests());
    EXPECT_EQ (cache.collectFailedLoads(), std::set { cache.getKey (path) });
    EXPECT_FALSE (cache.hasPendingRequests());

    // The file now exists and is valid, yet the path keeps its failed result. Asking again reports
    // the failure once more, so there is one to collect.
    EXPECT_FALSE (load (writeWav ("late.wav", 10))->isReady());
    EXPECT_EQ (cache.collectFailedLoads().size(), 1u);
    // The listener is a local and ends before the cache, which is a member of the fixture, so it
    // must be removed first.
    cache.removeChangeListener (&listener);
}

TEST_F (SampleCacheTest, DataOutlivesACacheThatIsDestroyedWhileLoading)
{
    std::shared_ptr<const AudioData> data;

    {
        SampleCache shortLived;
        const auto path = writeWav ("long.wav", 1'000'000);
        shortLived.requestSample (path);
        // Fetched without waiting, so the cache is likely to be destroyed in the middle of the
        // load. The shared pointer keeps the data alive past that.
        data = shortLived.getAudioData (shortLived.getKey (path));
    }

    // The load may have finished or been cut off, depending on timing. Both are accepted, but a
    // partly loaded sound must not show: it is the full length or nothing.
    EXPECT_EQ (data->getNumFrames(), data->isReady() ? 1'000'000 : 0);
}
} // namespace zv::test
