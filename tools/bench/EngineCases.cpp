/*
 * Times the built module's rendering, measures its memory and runs a fixed load for counting
 * instructions. The measuring functions build Performance instances from songs and reduce many
 * readings to a median or a high quantile, so that single disturbances drop out. Callback costs
 * are divided by FluidSynth's on the same machine, while note starts are set against a block's
 * duration and memory against a fixed size. Warm-up and voice counts stay outside the timed or
 * counted sections, as both render audio themselves.
 */
#include "bench/Cases.h"

#include "bench/Performance.h"
#include "bench/Yardstick.h"
#include "support/BenchmarkSongs.h"

// Without valgrind's header the benchmark still builds; only its instruction counts need it.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define ZENTROVA_COUNT_INSTRUCTIONS CALLGRIND_TOGGLE_COLLECT
#else
#define ZENTROVA_COUNT_INSTRUCTIONS
#endif

namespace zv::bench
{
namespace
{
using test::attribute;

// The cast applies to the rate before the division, which is therefore between integers: 48000 /
// 128 = 375 blocks, with no remainder.
constexpr int blocksPerSecond = (int) sampleRate / blockSize;
const auto allSends = "delay_send='30' reverb_send='30' plate_send='30'";

/** Takes turns over its contenders, so that whatever else the machine does falls on all alike. */
std::vector<double> nanosecondsPerFrame (const std::vector<std::function<void()>>& blockRenderers)
{
    // A turn is 375 / 2 = 187 blocks, about half a second of audio. With 61 rounds the median has
    // 30 turns on either side, so a few disturbed ones hardly move it.
    constexpr int numRounds = 61, blocksPerTurn = blocksPerSecond / 2;
    std::vector<std::vector<double>> turns (blockRenderers.size());

    for (int round = 0; round < numRounds; ++round)
        for (size_t i = 0; i < turns.size(); ++i)
            turns[i].push_back (cpuSeconds (
                [&]
                {
                    for (int block = 0; block < blocksPerTurn; ++block)
                        blockRenderers[i]();
                }));

    std::vector<double> medians;

    // A turn renders 187 * 128 = 23936 frames, so a median of 0.023936 s comes out as 1000 ns a
    // frame. The results keep the order of the renderers.
    for (const auto& seconds : turns)
        medians.push_back (median (seconds) * 1.0e9 / (blocksPerTurn * blockSize));

    return medians;
}

/** The share of their duration that 99.9 % of a run's blocks stay under, as the median of several runs. */
double shareOfSlowestBlocks (Performance& performance)
{
    std::vector<double> runs (5), shares (8 * blocksPerSecond);

    for (auto& run : runs)
    {
        // A block lasts 1/375 s, so its processor time times 375 is the part of real time it uses:
        // 0.0004 s gives 0.15.
        for (auto& share : shares)
            share = cpuSeconds ([&] { performance.renderBlock(); }) * blocksPerSecond;

        // Of 3000 sorted shares this takes index 2997, as 0.999 * 2999 is rounded up, so the two
        // slowest blocks of a run are left out.
        run = quantile (shares, 0.999);
    }

    return median (runs);
}

juce::String costText (double nanoseconds, int numVoices)
{
    return juce::String (juce::roundToInt (nanoseconds)) + " ns a frame, " + juce::String (numVoices) + " sounding";
}

Result ratioResult (const juce::String& name, double ratio, double target, const juce::String& details)
{
    // The text is rounded but the comparison is not: a ratio of 0.604 against 0.6 reads "0.60 x"
    // and still counts as missed.
    return { name, juce::String (ratio, 2) + " x (" + details + ")", "at most " + juce::String (target, 2) + " x",
             ratio <= target };
}
/** The blocks that the instructions are counted in, and nothing else: under callgrind, collection is on only here. */
void renderCountedBlocks (Performance& performance, int numBlocks)
{
    // The request flips the collection state instead of setting it. Callgrind must therefore start
    // with collection off, and the two toggles must stay paired around the loop.
    ZENTROVA_COUNT_INSTRUCTIONS;

    for (int block = 0; block < numBlocks; ++block)
        performance.renderBlock();

    ZENTROVA_COUNT_INSTRUCTIONS;
}
} // namespace

// Gives every list numRows entries with equal content, so that two songs differ only in the length
// of their lists; measureCallback compares 500 rows with 4 on that basis. The extra attributes go
// to each sample row, which is how measureNoteStarts selects an insert.
test::Song steppingSong (int numRows, const juce::String& sampleAttributes)
{
    test::Song song;

    for (int row = 0; row < numRows; ++row)
        song.addSample (test::stereoNoiseFile(), "length='1' " + sampleAttributes);

    song.amplitudes.assign ((size_t) numRows, "fixed_length='0' amp_release='0.25'");
    song.pitches.assign ((size_t) numRows, "pitch='62'");
    song.filters.assign ((size_t) numRows, "filter_type='1'");
    song.effects.assign ((size_t) numRows, allSends);
    return song;
}

Results measureCallback (const juce::File& module, const juce::File& soundFont)
{
    Yardstick yardstick (soundFont);
    Performance still (module, test::fullPolyphony(), test::thirtyOneNotes());
    Performance moving (module, test::fullPolyphonyWithEnvelopes(), test::thirtyOneNotes());
    Performance modulated (module, test::fullPolyphonyModulated(), test::thirtyOneNotes());
    Performance idle (module, steppingSong (4), { test::noteOn(), test::noteOff (9000) });
    Performance few (module, steppingSong (4), { test::noteOn() });
    Performance many (module, steppingSong (500), { test::noteOn() });

    // Thirty seconds of audio, 11250 blocks, pass before the timing, so that the released note and
    // its tails do not count as idle cost.
    for (int block = 0; block < 30 * blocksPerSecond; ++block)
        idle.renderBlock();

    // The results are read by index below, so this order matters: 0 is the yardstick, 5 the song
    // with 4 rows and 6 the one with 500.
    const auto ns =
        nanosecondsPerFrame ({ [&] { yardstick.renderBlock(); }, [&] { still.renderBlock(); },
                               [&] { moving.renderBlock(); }, [&] { modulated.renderBlock(); },
                               [&] { idle.renderBlock(); }, [&] { few.renderBlock(); }, [&] { many.renderBlock(); } });

    // The yardstick's own row has no target and keeps the default isMet, so it cannot be missed.
    // The other ratios divide by ns[0], except the last, which divides by ns[5] to show what
    // longer lists cost. For example, 300 ns against 600 ns is 0.50 x and meets a target of 0.6.
    return { { "the yardstick: FluidSynth " + juce::String (fluid_version_str()) + ", mono voices, reverb and chorus",
               "1.00 x (" + costText (ns[0], yardstick.countVoices()) + ")",
               {} },
             ratioResult ("31 looping stereo voices, voice filter, three sends", ns[1] / ns[0], 0.6,
                          costText (ns[1], still.countVoices())),
             ratioResult ("the same with moving pitch and filter envelopes", ns[2] / ns[0], 0.9,
                          costText (ns[2], moving.countVoices())),
             ratioResult ("the same with moving pitch and filter envelopes, global filter, ten routes", ns[3] / ns[0],
                          1.2, costText (ns[3], modulated.countVoices())),
             ratioResult ("loaded but idle, tails over", ns[4] / ns[0], 0.03, costText (ns[4], idle.countVoices())),
             ratioResult ("500 rows in each list, against 4", ns[6] / ns[5], 1.1,
                          costText (ns[6], many.countVoices())) };
}

int renderVoiceCase (const juce::File& module, const juce::String& name, int numBlocks)
{
    // The map holds functions, not songs, so only the chosen song is built.
    const std::map<juce::String, test::Song (*)()> songs { { "plain", test::fullPolyphony },
                                                           { "envelopes", test::fullPolyphonyWithEnvelopes },
                                                           { "modulated", test::fullPolyphonyModulated } };
    const auto song = songs.find (name);

    if (song == songs.end())
        throw std::invalid_argument ("no such case: " + name.toStdString());

    Performance performance (module, song->second(), test::thirtyOneNotes());
    const auto numVoicesBefore = performance.countVoices();
    renderCountedBlocks (performance, numBlocks);

    // The caller multiplies the voices by the frames rendered, which is only right if no voice
    // ended or joined in between. Both counts are taken outside the counted section.
    if (performance.countVoices() != numVoicesBefore)
        throw std::runtime_error ("the number of voices changed while the instructions were counted");

    return numVoicesBefore;
}

Results measureNoteStarts (const juce::File& module)
{
    Results results;

    struct InsertCase
    {
        const char* name;
        InsertType type;
        double target;
    };

    // The targets are fractions of a block's duration, so 0.25 allows a quarter of real time.
    for (const auto& [name, type, target] : { InsertCase { "delay", InsertType::delay, 0.25 },
                                              { "reverb", InsertType::reverb, 0.08 },
                                              { "phaser", InsertType::phaser, 0.25 } })
    {
        Performance performance (module, steppingSong (4, attribute ("insert_type", (int) type)), { test::noteOn() });
        const auto slowest = shareOfSlowestBlocks (performance);

        // Here the target itself already counts as missed, unlike in ratioResult, because the text
        // promises "under".
        results.push_back ({ "a step every 1/64 with a " + juce::String (name) + " insert: 99.9 % of blocks take under",
                             juce::String (100.0 * slowest, 1) + " % of their duration ("
                                 + juce::String (performance.countVoices()) + " sounding)",
                             juce::String (100.0 * target, 0) + " %", slowest < target });
    }

    return results;
}

Results measureMemory (const juce::File& module)
{
    constexpr int numFurther = 8;
    std::vector<std::unique_ptr<Performance>> instances;

    const auto addInstance = [&]
    {
        instances.push_back (
            std::make_unique<Performance> (module, test::fullPolyphonyModulated(), test::thirtyOneNotes()));
    };

    // The first instance exists before the baseline is read, so whatever the process loads only
    // once is not charged to the further ones.
    addInstance();
    const auto before = residentMegabytes();

    for (int i = 0; i < numFurther; ++i)
        addInstance();

    // All instances are still alive in the vector here, so the growth belongs to the eight added
    // ones: 240 MB more would be 30 MB each.
    const auto each = (residentMegabytes() - before) / numFurther;
    return { { "memory per further instance, samples apart", juce::String (each, 1) + " MB", "at most 40 MB",
               each <= 40.0 } };
}
} // namespace zv::bench
