/*
 * Checks the signal processing blocks one by one, each test with objects of its own, so that no
 * state passes from test to test. The expected values come from a formula, from the standard
 * library, from the framework's own filter and delay, or from the same class fed in other run
 * lengths. Where only the cutting into runs or the pairing of filters differs, results must be
 * equal to the bit; against a formula a small tolerance is allowed. Seeded noise and a helper that
 * plays an envelope in short runs serve several tests.
 */
#include "engine/DoubleBuffer.h"
#include "engine/dsp/FilterTuning.h"
#include "engine/dsp/ModLadderFilter.h"
#include "engine/dsp/PlateReverb.h"
#include "engine/dsp/PowerOfTwo.h"
#include "engine/dsp/PowerRamp.h"
#include "engine/dsp/SafetyLimiter.h"
#include "engine/dsp/SoftClipper.h"
#include "engine/dsp/StepEnvelope.h"
#include "engine/dsp/StereoDelay.h"
#include "model/Units.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <numbers>

using namespace zv;

namespace
{
constexpr auto nan32 = std::numeric_limits<float>::quiet_NaN();

// The fixed seed makes each call with the same arguments return the same frames, so a failure can
// be repeated. Samples lie from -0.5 up to, but not including, 0.5.
std::vector<Frame> noise (size_t length, juce::int64 seed = 7)
{
    juce::Random random (seed);
    std::vector<Frame> frames (length);

    // Braces evaluate their items from left to right, so the left channel takes the first random
    // number on every compiler.
    for (auto& frame : frames)
        frame = { random.nextFloat() - 0.5f, random.nextFloat() - 0.5f };

    return frames;
}

/** The levels heard, in runs that do not line up with the stages, until the envelope is done or the limit is met. */
std::vector<double> levelsOf (StepEnvelope& envelope, size_t atMost)
{
    std::vector<double> levels;

    // A length of zero ends the loop. With a limit of 50 the requests are 37 and then 13, so the
    // envelope stops at the limit and a caller can release it there and play on.
    while (const auto length = envelope->samplesUntilDone (std::min<size_t> (37, atMost - levels.size())))
    {
        const auto run = envelope->advance (length);

        for (size_t i = 0; i < length; ++i)
            levels.push_back (run[i]);
    }

    return levels;
}
} // namespace

// The values are attack, hold, decay, sustain, release and whether the length is fixed. With a
// fixed length the stages are fractions of the 1000 samples: attack ends at 100, decay at 300, and
// the release runs from 800 to 1000. The sample rate has no say in this.
TEST (Envelope, FixedLengthSpendsExactlyTheNoteInItsStages)
{
    StepEnvelope envelope;
    envelope.start ({ 0.1, 0.0, 0.2, 0.5, 0.2, true }, 1000, 48000.0);
    const auto levels = levelsOf (envelope, 5000);

    // Samples 0 to 1000 make 1001 levels, as the closing zero is heard too. ASSERT stops the test
    // here, so the lookups below stay inside the vector.
    ASSERT_EQ (levels.size(), 1001u);
    EXPECT_TRUE (envelope->isDone());

    for (const auto& [sample, level] : std::map<size_t, double> {
             { 0, 0 }, { 50, 0.5 }, { 100, 1 }, { 200, 0.75 }, { 800, 0.5 }, { 900, 0.25 }, { 1000, 0 } })
        EXPECT_NEAR (levels[sample], level, 1e-9) << sample;
}

TEST (Envelope, RunsOfAnyLengthHearWhatSingleSamplesHear)
{
    // Stage lengths whose steps do not add up exactly, so that the rounding of the ramps is put to the test too.
    const EnvelopeValues shapes[] { { 0.003, 0.0, 0.007, 0.3, 0.011, true },
                                    { 0.0, 0.013, 0.17, 0.7, 0.3, true },
                                    { 0.07, 0.0, 0.001, 0.0, 0.001, true },
                                    { 0.0031, 0.0, 0.0093, 0.7, 0.0171, false } };

    // 900 samples, a release, and 300 more, in runs of those lengths over and over.
    const auto render = [] (const EnvelopeValues& shape, std::vector<size_t> runLengths)
    {
        // Unlike levelsOf, this does not ask how much is left, so it also reads what comes after
        // the end. The first shape releases over 11 samples from 900 and is then read on to 1200.
        StepEnvelope envelope;
        envelope.start (shape, 1000, 1000.0);
        std::vector<double> levels;
        size_t next = 0;

        for (const size_t until : { 900, 1200 })
        {
            while (levels.size() < until)
            {
                // Cutting the run at the target puts the release at sample 900 for any list of
                // lengths. The mixed list adds up to 300, so three rounds reach it and a fourth
                // reaches 1200.
                const auto length = std::min (runLengths[next++ % runLengths.size()], until - levels.size());
                const auto run = envelope->advance (length);

                for (size_t i = 0; i < length; ++i)
                    levels.push_back (run[i]);
            }

            envelope->release();
        }

        return levels;
    };

    for (const auto& shape : shapes)
    {
        const auto one = render (shape, { 1 });
        const auto some = render (shape, { 128, 37, 5, 128, 2 });

        ASSERT_EQ (one.size(), some.size());

        for (size_t i = 0; i < one.size(); ++i)
        {
            // Exact equality is meant: a tolerance would hide a ramp whose rounding depends on
            // where the runs are cut.
            ASSERT_EQ (one[i], some[i]) << "at " << i << ", sustain " << shape.sustain;
            // Rounding must not carry a ramp below zero or above one, not even by the last bit.
            ASSERT_TRUE (one[i] >= 0.0 && one[i] <= 1.0) << one[i] << " at " << i;
        }
    }
}

// The four stages ask for 0.5 each, 2.0 notes in all, so each is halved to 250 samples. Attack is
// half way at 125, hold ends at 500 and decay reaches the sustain of 0.4 at 750.
TEST (Envelope, StagesThatOverfillTheNoteShrinkAlike)
{
    StepEnvelope envelope;
    envelope.start ({ 0.5, 0.5, 0.5, 0.4, 0.5, true }, 1000, 48000.0);
    const auto levels = levelsOf (envelope, 5000);

    ASSERT_EQ (levels.size(), 1001u);
    EXPECT_NEAR (levels[125], 0.5, 1e-9);
    EXPECT_NEAR (levels[500], 1.0, 1e-9);
    EXPECT_NEAR (levels[750], 0.4, 1e-9);
}

TEST (Envelope, FreeTimeSustainsUntilReleased)
{
    StepEnvelope envelope;
    // In free time the stages are seconds, so the attack takes 100 samples at 1000 Hz and the note
    // length of 10 does not end the note.
    envelope.start ({ 0.1, 0.0, 0.0, 1.0, 0.1, false }, 10, 1000.0);
    // Here the limit ends the playing, not the envelope. If it stopped early, at() would throw and
    // fail the test.
    EXPECT_NEAR (levelsOf (envelope, 5000).at (4999), 1.0, 1e-9);
    EXPECT_FALSE (envelope->isDone());
}

TEST (Envelope, AReleaseTakesTheLevelItBeginsAtToZeroOverItsWholeLength)
{
    // 200 samples of attack, 100 of hold, 200 of decay to 0.5 and 200 of release: fractions of a note of 1000 samples,
    // or seconds at 1000 Hz.
    const struct
    {
        const char* stage;
        size_t releasedAfter;
        double level;
    } cases[] { { "attack", 50, 0.25 }, { "hold", 250, 1.0 }, { "decay", 400, 0.75 }, { "sustain", 600, 0.5 } };

    for (const auto fixedLength : { true, false })
        for (const auto& [stage, releasedAfter, level] : cases)
        {
            StepEnvelope envelope;
            envelope.start ({ 0.2, 0.1, 0.2, 0.5, 0.2, fixedLength }, 1000, 1000.0);
            // Only the advance matters here, so the levels are dropped. After 50 of 200 attack
            // samples the level stands at 0.25; after 400 samples the decay from 300 to 500 is
            // half way, at 0.75.
            levelsOf (envelope, releasedAfter);
            envelope->release();
            const auto levels = levelsOf (envelope, 5000);

            // The release lasts 200 samples wherever it begins, plus the final zero. Its slope
            // therefore depends on the starting level: from 0.25 it falls by 0.00125 a sample,
            // from 1.0 by 0.005.
            ASSERT_EQ (levels.size(), 201u) << stage << fixedLength;
            EXPECT_TRUE (envelope->isDone());

            for (const auto& [sample, expected] :
                 std::map<size_t, double> { { 0, level }, { 100, level * 0.5 }, { 199, level * 0.005 }, { 200, 0.0 } })
                EXPECT_NEAR (levels[sample], expected, 1e-9) << stage << fixedLength << " at " << sample;
        }
}

TEST (PowerOfTwo, IsExactAtWholeOctavesAndWithinTwoUnitsInTheLastPlaceBetween)
{
    for (const auto& [power, expected] : { std::pair (0.0, 1.0),
                                           { 1.0, 2.0 },
                                           { -1.0, 0.5 },
                                           { 10.0, 1024.0 },
                                           { -32.0, 1.0 / 4294967296.0 },
                                           { 0.5, std::numbers::sqrt2 } })
        EXPECT_DOUBLE_EQ (PowerOfTwo::of (power), expected) << power;

    // The library's value is the reference: across the playback rates, both ends of each table step and the
    // places where the rounding to the nearest step changes.
    for (auto power = -33.0; power < 33.0; power += 1.0 / 1024.0 + 1.0e-9)
        for (const auto nudge : { 0.0, 1.0 / 256.0, -1.0 / 256.0 })
        {
            // The extra 1.0e-9 in the loop's step makes the points drift slowly off the grid of
            // 1/1024, so they fall on both sides of a boundary and not only on it.
            const auto x = power + nudge, exact = std::exp2 (x);
            // The bound is relative, about 4.4e-16 of the value, because the results range from
            // about 2 to the -33 to 2 to the 33.
            ASSERT_LE (std::abs (PowerOfTwo::of (x) - exact), 2.0 * std::numeric_limits<double>::epsilon() * exact)
                << x;
        }
}

TEST (PowerRamp, FollowsTheExactPowerAlongALineAndGivesTheSameValueHoweverTheSamplesAreCut)
{
    // A pitch envelope's release over 1.2 octaves and a second, falling on a note 5 octaves down, from a sample of
    // the line that is no multiple of 16.
    constexpr double start = -5.0, slope = 1.2 / 48000.0;
    // 12345 is 16 * 771 + 9. The line has risen by 0.308625 there, so the first value is 3 *
    // 2^-4.691375, about 0.116.
    constexpr size_t first = 12345, length = 1000;

    // Cuts are end positions, not lengths: 1, 17, 18, 500, 999 and 1000 give runs of 1, 16, 1,
    // 482, 499 and 1 samples. They must ascend and end at the full length, or part of the result
    // stays zero.
    const auto fill = [&] (std::initializer_list<size_t> cuts)
    {
        PowerRamp ramp;
        std::vector<double> values (length);
        size_t done = 0;

        for (const auto cut : cuts)
        {
            ramp.follow (start, slope);
            // The position on the line is passed as first + done, so a run knows where it lies
            // without the runs before it.
            ramp.fill (std::span (values).subspan (done, cut - done), first + done, 3.0);
            done = cut;
        }

        return values;
    };

    const auto whole = fill ({ length });
    EXPECT_EQ (fill ({ 1, 17, 18, 500, 999, length }), whole);

    for (size_t i = 0; i < length; ++i)
    {
        const auto exact = 3.0 * std::exp2 (start + (double) (first + i) * slope);
        ASSERT_NEAR (whole[i], exact, 8.0 * std::numeric_limits<double>::epsilon() * exact) << i;
    }

    // A line that stands still gives 2 to its start, as a steady rate does.
    PowerRamp still;
    still.follow (0.25, 0.0);
    std::vector<double> values (40);
    still.fill (values, 7, 2.0);
    EXPECT_EQ (values, std::vector<double> (40, 2.0 * PowerOfTwo::of (0.25)));
}

TEST (FilterTuning, CoefficientsAreWithinATenThousandthOfTheFormula)
{
    for (const auto rate : { 8000.0, 44100.0, 48000.0, 192000.0 })
    {
        FilterTuning tuning;
        tuning.prepare (rate);

        for (auto cutoff = -1.0; cutoff < 141.0; cutoff += 0.0137)
            for (const auto resonance : { 0.0, 0.6, 1.0 })
            {
                // The reference clamps the cutoff to 0 to 140 while the loop goes one beyond at
                // each end, so the tuning has to clamp too. Staying under half the rate keeps the
                // tangent finite and positive: at 8000 Hz the cap is 3992 Hz.
                const auto hz = std::min (cutoffToHz (std::clamp (cutoff, 0.0, 140.0)), 0.499 * rate);
                const auto g = std::tan (std::numbers::pi * hz / rate);
                const auto d = 1.0 + 2.0 * (1.0 - resonance) * g + g * g;
                const auto c = tuning.coefficientsFor (cutoff, resonance);

                ASSERT_NEAR (c.keep, 2.0 / d - 1.0, 1e-4) << rate << " " << cutoff;
                ASSERT_NEAR (c.first, 2.0 * g / d, 1e-4) << rate << " " << cutoff;
                // Compared as a ratio, since this value shrinks with the square of g. At g = 0.001
                // it is about 0.000002, and an absolute tolerance of 1e-4 would accept even zero.
                ASSERT_NEAR (c.second / (2.0 * g * g / d), 1.0, 1e-4) << rate << " " << cutoff;
            }
    }
}

TEST (StateVariableFilter, FollowsTheTextbookFormUnderASweepAndRecoversFromNaN)
{
    FilterTuning tuning;
    tuning.prepare (48000.0);
    const auto input = noise (maxRunLength);
    const auto cutoffAt = [] (size_t i) { return 10.0 + (double) i; };

    for (const auto type : { FilterType::lowPass, FilterType::bandPass, FilterType::highPass })
    {
        const Signal<StateVariableFilter::Coefficients> sweep (input.size(), [&] (size_t i)
                                                               { return tuning.coefficientsFor (cutoffAt (i), 0.7); });
        StateVariableFilter filter;
        filter.setType (type);

        Frame spoilt[] { { nan32, nan32 } };
        // The reference below starts from zero states, so the comparison holds only if this one
        // NaN frame leaves nothing behind in the filter.
        filter.process (spoilt, sweep);

        auto output = input;
        filter.process (output, sweep);

        // The reference runs in double precision and keeps two states, which carry over from
        // sample to sample. The damping of 0.6 in its formula is 2 * (1 - 0.7), from the resonance
        // used for the sweep.
        auto s1 = 0.0, s2 = 0.0;

        for (size_t i = 0; i < input.size(); ++i)
        {
            const auto g = std::tan (std::numbers::pi * cutoffToHz (cutoffAt (i)) / 48000.0);
            const auto high = (input[i].right - (0.6 + g) * s1 - s2) / (1.0 + 0.6 * g + g * g);
            const auto band = high * g + s1, low = band * g + s2;
            s1 = band + high * g;
            s2 = low + band * g;

            // The type serves as the index, so the order must match the numeric values of
            // FilterType.
            const double outputs[] { 0.0, low, band, high };
            ASSERT_NEAR (output[i].right, outputs[(int) type], 1e-4) << (int) type << " " << i;
        }
    }
}

TEST (StateVariableFilter, TwoFiltersTogetherGiveWhatEachGivesAlone)
{
    FilterTuning tuning;
    tuning.prepare (48000.0);
    const Signal<StateVariableFilter::Coefficients> sweep (maxRunLength, [&] (size_t i)
                                                           { return tuning.coefficientsFor (20.0 + (double) i, 0.6); });
    const Signal steady (tuning.coefficientsFor (70.0, 0.9));

    struct Case
    {
        FilterType first, second;
        size_t firstLength, secondLength;
        bool isFirstSteady, isSecondSteady, spoilsSecond;
    };
    using enum FilterType;

    // Runs of one length and of two, steady and moving coefficients, types alike and not, a filter that is off, and
    // one run that is not finite: it must spoil nothing of the other's.
    for (const auto& c :
         { Case { lowPass, lowPass, 128, 128, false, false, false },
           Case { highPass, highPass, 100, 128, true, false, false },
           Case { bandPass, bandPass, 128, 37, false, true, true },
           Case { lowPass, highPass, 64, 64, false, false, false }, Case { off, lowPass, 50, 90, false, false, false },
           Case { bandPass, bandPass, 0, 20, true, true, false } })
    {
        std::array<StateVariableFilter, 2> together, alone;
        std::array<std::vector<Frame>, 2> inputs { noise (c.firstLength, 1), noise (c.secondLength, 2) };

        if (c.spoilsSecond)
            inputs[1][5] = { nan32, nan32 };

        const auto& firstCoefficients = c.isFirstSteady ? steady : sweep;
        const auto& secondCoefficients = c.isSecondSteady ? steady : sweep;

        for (auto* filters : { &together, &alone })
        {
            (*filters)[0].setType (c.first);
            (*filters)[1].setType (c.second);

            // A state to start from, so that it is carried over into the loop together.
            for (juce::int64 v = 0; v < 2; ++v)
            {
                // The two voices get different noise, seeds 3 and 4, but both pairs of filters get
                // the same, so together and alone start out equal.
                auto warmUp = noise (16, 3 + v);
                (*filters)[(size_t) v].process (warmUp, steady);
            }
        }

        auto outputs = inputs, expected = inputs;
        // Works in place, so the second round below filters the output of the first. That round
        // also swaps the coefficients, so a filter that began steady may continue with moving
        // ones.
        StateVariableFilter::processTogether ({ together[0], outputs[0], firstCoefficients },
                                              { together[1], outputs[1], secondCoefficients });
        alone[0].process (expected[0], firstCoefficients);
        alone[1].process (expected[1], secondCoefficients);

        // And once more, from the states that each call left.
        StateVariableFilter::processTogether ({ together[0], outputs[0], secondCoefficients },
                                              { together[1], outputs[1], firstCoefficients });
        alone[0].process (expected[0], secondCoefficients);
        alone[1].process (expected[1], firstCoefficients);

        // Comparing bits lets a NaN equal an identical NaN, which == would refuse, and tells 0
        // from -0.
        for (size_t v = 0; v < 2; ++v)
            for (size_t i = 0; i < outputs[v].size(); ++i)
                ASSERT_EQ (std::bit_cast<std::uint64_t> (outputs[v][i]), std::bit_cast<std::uint64_t> (expected[v][i]))
                    << (int) c.first << " " << c.firstLength << " " << c.secondLength << " voice " << v << " at " << i;
    }
}

TEST (ModLadderFilter, SoundsLikeTheFrameworksLadderOnceThatHasSettled)
{
    using enum juce::dsp::LadderFilterMode;

    // The framework takes its 12 dB band-pass from other stages.
    for (const auto& [code, mode] : { std::pair (0, LPF12), { 1, HPF12 }, { 3, LPF24 }, { 4, HPF24 }, { 5, BPF24 } })
    {
        juce::dsp::LadderFilter<float> reference;
        reference.prepare ({ 48000.0, 1, 1 });
        reference.setMode (mode);
        reference.setCutoffFrequencyHz (900.0f);
        reference.setResonance (0.6f);
        reference.setDrive (3.0f);
        // The reset comes after the setters because it also ends the framework's smoothing, so the
        // reference begins at its target cutoff and resonance.
        reference.reset();

        ModLadderFilter<float> ladder;
        ladder.setSampleRate (48000.0);
        ladder.setMode (LadderMode (code));
        ladder.setCutoffFrequencyHz (900.0f);
        ladder.setResonance (0.6f);
        ladder.setDrive (3.0f);

        for (auto frame : noise (500))
        {
            // This must be read first, since the reference then overwrites frame.left through the
            // block. The frame is a copy, so the noise itself stays as it was.
            const auto filtered = ladder.process (frame).left;
            auto* channel = &frame.left;
            juce::dsp::AudioBlock<float> block (&channel, 1, 1);
            reference.process (juce::dsp::ProcessContextReplacing<float> (block));
            ASSERT_NEAR (filtered, frame.left, 1e-4f) << code;
        }
    }
}

TEST (StereoDelay, EqualsTheFrameworksLagrangeLineAtWholeSamples)
{
    juce::dsp::DelayLine<float, juce::dsp::DelayLineInterpolationTypes::Lagrange3rd> reference (100000);
    reference.prepare ({ 48000.0, 1, 2 });

    StereoDelay delay;
    delay.prepare (50);
    // The reference feeds back 1.1, so 1.5 has to be limited to that.
    delay.setFeedback (1.5f);
    delay.setPingPong (true);
    delay.setDelay (50);

    // What it held before a reset must not come back.
    for (const auto frame : noise (70))
        delay.process (frame);

    // Empties the line but must keep feedback and ping-pong, which are not set again and which the
    // reference goes on using.
    delay.reset();
    juce::Random random (3);

    for (const auto frame : noise (600))
    {
        // Draws from 0 to 50, both ends included, so the delay jumps at nearly every sample and
        // also reaches the prepared maximum.
        const auto samples = random.nextInt (51);
        delay.setDelay (samples);
        reference.setDelay ((float) samples);

        // The echo is taken before the new frame goes in, because it is part of what is fed back.
        // Ping-pong crosses it: the right echo goes into the left line and the left one into the
        // right.
        const Frame expected { reference.popSample (0), reference.popSample (1) };
        reference.pushSample (0, frame.left + 1.1f * expected.right);
        reference.pushSample (1, frame.right + 1.1f * expected.left);
        ASSERT_EQ (delay.process (frame), expected) << samples;
    }
}

TEST (StereoDelay, CirculatesANonFiniteInputAsSilenceAndARunawayWithinItsBound)
{
    StereoDelay delay;
    delay.prepare (4);
    delay.setFeedback (1.1f);
    delay.setDelay (4);

    delay.process ({ std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity() });

    for (int i = 0; i < 3; ++i)
        delay.process ({});

    // The first frame comes out at the fifth call, four samples later: its NaN as zero, its
    // infinity held to the bound of 1.0e4.
    EXPECT_EQ (delay.process ({}), (Frame { 0.0f, 1.0e4f }));
}

TEST (SoftClipper, BendsOnlyTheLoudChannelAndOnlyForAThousandSamples)
{
    std::vector<Frame> frames (1002, { 0.9f, 0.9f });
    // The loud sample on the left starts the bending. The NaN on the right becomes zero and must
    // not start it there.
    frames[1] = { 2.0f, nan32 };
    SoftClipper().process (frames);

    EXPECT_EQ (frames[0], (Frame { 0.9f, 0.9f }));
    EXPECT_NEAR (frames[1].left, 0.9640f, 1e-3f);
    EXPECT_EQ (frames[1].right, 0.0f);
    // The bent values follow tanh: 2.0 gives 0.9640 and 0.9 gives 0.7163. Frames 1 to 1000 are the
    // thousand samples, so frame 1001 passes unchanged.
    EXPECT_NEAR (frames[1000].left, 0.7163f, 1e-3f);
    EXPECT_EQ (frames[1000].right, 0.9f);
    EXPECT_EQ (frames[1001].left, 0.9f);
}

TEST (SafetyLimiter, HoldsAPeakThenReleasesAndReportsItOnce)
{
    SafetyLimiter limiter;
    limiter.setSampleRate (1024.0);
    // At a rate of 1024 these quotients are exact in a float, so the times come to 10 and 30 whole
    // samples.
    limiter.setHoldTime (10.0f / 1024.0f);
    limiter.setReleaseTime (30.0f / 1024.0f);

    EXPECT_EQ (limiter.process ({ 0.5f, nan32 }), (Frame { 0.5f, 0.0f }));
    EXPECT_FALSE (limiter.readAndClearClipFlag());
    // The peak of 2.0 on the right asks for a gain of 0.5, which is applied to both channels, so
    // the left falls to 0.25 as well.
    EXPECT_EQ (limiter.process ({ 0.5f, -2.0f }), (Frame { 0.25f, -1.0f }));

    for (int i = 0; i < 10; ++i)
        EXPECT_EQ (limiter.process ({ 0.5f, 0.0f }).left, 0.25f);

    // 60 dB in 30 samples leaves 0.7943 of the distance after one: 0.5 + 1.5 * 0.7943.
    EXPECT_NEAR (limiter.process ({ 0.5f, 0.0f }).left, 0.5f / 1.6915f, 1e-4f);
    // The flag was raised at the peak and has outlasted the eleven calls since; reading it clears
    // it.
    EXPECT_TRUE (limiter.readAndClearClipFlag());
    EXPECT_FALSE (limiter.readAndClearClipFlag());
}

TEST (PlateReverb, AnswersAtItsFirstTapsAndDiesAwayByItsDecay)
{
    const auto responseFor = [] (float size, float decay, float predelaySeconds)
    {
        PlateReverb plate;
        plate.setSampleRate (29761.0); // where every length is the published one
        plate.setParameters (size, decay, predelaySeconds, 20000.0f, 20000.0f);

        // About three seconds at this rate, long enough to tell a slow decay from a fast one.
        std::vector<Frame> frames (90000);
        frames[0] = { 0.5f, 0.5f };
        plate.process (frames);
        return frames;
    };

    // Comparing with exactly zero works because nothing but silence may come out before the first
    // tap. A silent channel would give the number of frames, 90000.
    const auto firstSound = [] (const std::vector<Frame>& frames, float Frame::* channel)
    { return std::ranges::find_if (frames, [&] (Frame frame) { return frame.*channel != 0.0f; }) - frames.begin(); };

    const auto lateLevel = [] (const std::vector<Frame>& frames)
    { return std::ranges::max (std::span (frames).last (9000), {}, &Frame::left).left; };

    // One sample of pre-delay, then the nearest tap: 266 on the left and 353 on the right, at half size half of that.
    const auto large = responseFor (2.0f, 0.5f, 0.0f);
    EXPECT_EQ (firstSound (large, &Frame::left), 267);
    EXPECT_EQ (firstSound (large, &Frame::right), 354);
    // Five seconds of pre-delay are limited to a tenth of a second, 2976 samples. The 134 is the
    // one sample that remains even without pre-delay, plus half of 266.
    EXPECT_EQ (firstSound (responseFor (1.0f, 0.5f, 5.0f), &Frame::left), 2976 + 134);

    // The low-pass (1 - 0.01466), the four diffusers and the swinging all-pass each pass a part straight through.
    EXPECT_NEAR (large[267].left, 0.98534f * 0.75f * 0.75f * 0.625f * 0.625f * 0.7f, 1e-4f);

    EXPECT_GT (lateLevel (responseFor (1.0f, 0.9f, 0.0f)), 1e-3f);
    EXPECT_LT (lateLevel (responseFor (1.0f, 0.3f, 0.0f)), 1e-5f);
}

TEST (DoubleBuffer, HandsOverOnlyTheLatestValueAndOnlyWhenAsked)
{
    DoubleBuffer<int> buffer;
    buffer.publish ([] (int& spare) { spare = 1; });
    buffer.publish (
        [&] (int& spare)
        {
            // Stands for a reader that arrives in the middle of a write. The value 1 is already
            // withdrawn and 2 is not yet ready, so there is nothing to take.
            EXPECT_FALSE (buffer.takeUp());
            spare = 2;
        });

    // Publishing alone does not change what the reader sees, so this is still the initial zero.
    // The value 1 is skipped for good.
    EXPECT_EQ (buffer.current(), 0);
    EXPECT_TRUE (buffer.takeUp());
    EXPECT_FALSE (buffer.takeUp());

    buffer.publish ([] (int& spare) { spare = 3; });
    EXPECT_EQ (buffer.current(), 2);
}
