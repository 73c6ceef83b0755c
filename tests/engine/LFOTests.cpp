/*
 * Checks the LFO's lookup tables, its output stage, its slewed random values and its rate, and
 * then compares it bit by bit with a second, plain implementation. The small tests take expected
 * values from tables of cases, with an LFO or processor set up, ticked and read. The last test
 * drives the LFO and the Formulas struct with the same settings, seed and number of samples.
 * Phase, level and random sequence carry over from one stretch to the next, so both must receive
 * every call in the same order.
 */
#include "plugin/ZentrovaAudioProcessor.h"

#include <gtest/gtest.h>

#include <bit>

using hwk::Legacy::LFO;

TEST (LFO, TablesHoldTheirShapesAndWrap)
{
    // A cycle is 32768 entries long and an index outside it wraps: -8192 reads the sine at three
    // quarters of its cycle, and 32768 reads the square at 0. The triangle holds its trough for
    // two entries, 8192 and 8193, so its zero crossing falls at 16385 instead of 16384. Random and
    // shape 0 have no curve and read as 0.
    const struct
    {
        LFO::Shape shape;
        int index;
        double value;
    } cases[] {
        { LFO::Shape::triangle, 4096, -0.5 }, { LFO::Shape::triangle, 8192, -1.0 },
        { LFO::Shape::triangle, 8193, -1.0 }, { LFO::Shape::triangle, 16385, 0.0 },
        { LFO::Shape::triangle, 24577, 1.0 }, { LFO::Shape::triangle, 24578, 1.0 },
        { LFO::Shape::sine, -8192, -1.0 },    { LFO::Shape::square, 32768, -1.0 },
        { LFO::Shape::square, 16384, 1.0 },   { LFO::Shape::ramp, 24576, 0.5 },
        { LFO::Shape::random, 100, 0.0 },     { LFO::Shape (0), 100, 0.0 },
    };

    const auto tables = LFO::LookUpTables::getInstance();

    for (const auto& c : cases)
        EXPECT_NEAR (tables->lookup (c.index, c.shape), c.value, 1e-12) << (int) c.shape << " at " << c.index;
}

TEST (LFO, PolarityDepthAndOffsetShapeTheOutput)
{
    // Each is read an eighth of the way into the cycle.
    const struct
    {
        LFO::Shape shape;
        bool unipolar;
        double depth, offset, value;
    } cases[] {
        { LFO::Shape::triangle, false, 50.0, 0.0, -0.25 }, { LFO::Shape::triangle, true, 100.0, 0.0, 0.5 },
        { LFO::Shape::ramp, true, 100.0, 0.0, 0.25 },      { LFO::Shape::square, true, 100.0, 0.5, 0.5 },
        { LFO::Shape::square, false, -100.0, 0.5, 1.0 },
    };

    // A triangle stands at -0.5 here, so a depth of 50 gives -0.25, while unipolar folds it up to
    // 0.5. A ramp at -0.75 is raised by 1 to 0.25 instead of folded. The last case works out to -1
    // * -1 + 0.5 = 1.5, which is clamped to 1.
    for (const auto& c : cases)
    {
        LFO lfo;
        lfo.prepare (8.0);
        lfo.setFreeRate (1.0);
        lfo.setShape (c.shape);
        lfo.setUnipolar (c.unipolar);
        lfo.setDepth (c.depth);
        lfo.setOffset (c.offset);
        lfo.tick();
        EXPECT_NEAR (lfo.getValue(), c.value, 1e-12) << (int) c.shape;
    }
}

TEST (LFO, ARandomValueIsReachedAfterTheSlewAndHeldExactly)
{
    LFO lfo;
    lfo.setShape (LFO::Shape::random);
    lfo.setDepth (100.0);

    for (int draw = 0; draw < 500; ++draw)
    {
        const auto slew = 1 + draw % 7;
        const auto start = lfo.getValue();
        // The slew has to be set before the reset, because the step towards a new value is worked
        // out when that value is drawn.
        lfo.setSlew (slew);
        lfo.reset();

        lfo.tick();
        // One tick covers 1/slew of the way, so the first move gives away the target: from 0.2 to
        // 0.3 with a slew of 4 means 0.6. The 20 ticks that follow outlast the longest slew, 7,
        // and would show any overshoot or drift.
        const auto target = start + (lfo.getValue() - start) * slew;

        for (int i = 0; i < 20; ++i)
            lfo.tick();

        ASSERT_NEAR (lfo.getValue(), target, 1e-9);
    }
}

TEST (LFO, RunsAtTheRateThatItsParametersAndRoutesGive)
{
    // Free speeds add their modulation in Hz, held between 0 and 15: 2 + 1 = 3 Hz gives 18 cycles
    // in 6000 samples at 1000 Hz. Synced speeds follow the tempo of 120: a sixteenth lasts 0.125
    // s, which gives 48 cycles, and two dotted bars last 6 s, which gives one.
    const struct
    {
        const char* name;
        bool synced;
        float speed;
        double speedModulation;
        int cyclesInSixSeconds;
    } cases[] {
        { "free", false, 2.0f, 1.0, 18 },
        { "limited to the top speed", false, 10.0f, 8.0, 90 },
        { "held at 0", false, 10.0f, -12.0, 0 },
        { "1/16 ignores routes", true, 0.1f, 5.0, 48 },
        { "1/4 triplet", true, 15.0f * 35.5f / 95.25f, 0.0, 18 },
        { "2 bars dotted", true, 15.0f, 0.0, 1 },
    };

    for (const auto& c : cases)
    {
        ZentrovaAudioProcessor processor;
        auto& first = processor.getPlayer().parameters.lfos[0];
        *first.shapeParameter = 2; // square, which rises once in the middle of each cycle
        *first.syncParameter = c.synced;
        *first.speedParameter = c.speed;
        first.prepare (1000.0);

        int cycles = 0;

        for (int i = 0; i < 6000; ++i)
        {
            first.readParameters (120.0);
            first.modulate (0.0, 0.0, c.speedModulation);
            const auto before = first.lfo.getValue();
            first.lfo.tick();
            cycles += before < 0.0 && first.lfo.getValue() > 0.0 ? 1 : 0;
        }

        EXPECT_EQ (cycles, c.cyclesInSixSeconds) << c.name;
    }
}

namespace
{
/** The oscillator's arithmetic, one sample at a time, written out as it has always been done. */
struct Formulas
{
    void tick (int numSamples)
    {
        phase += phaseIncrement * numSamples;

        // A phase of exactly 32768 stays as it is, and the table wraps it to entry 0. However many
        // cycles one call passes, it draws once. An infinite phase goes to 0, since fmod would
        // turn it into NaN and the phase would stay NaN.
        if (phase > 32768.0)
        {
            phase = std::isfinite (phase) ? std::fmod (phase, 32768.0) : 0.0;
            draw();
        }

        if (shape != LFO::Shape::random)
        {
            const auto value = tables->lookup ((int) phase, shape);

            if (value != target)
                aimAt (value);
        }

        const auto moved = current + slewStep * numSamples;
        // The direction of the step decides which side of the target is the limit, so a long
        // stride stops on the target instead of passing it.
        current = slewStep > 0.0 ? std::min (moved, target) : std::max (moved, target);
    }

    void reset()
    {
        phase = 0.0;
        draw();
    }

    void draw()
    {
        // Other shapes must leave the generator alone, or its sequence would part from the LFO's.
        if (shape != LFO::Shape::random)
            return;

        const auto value = 2.0 * random.nextDouble() - 1.0;
        aimAt (unipolar ? std::abs (value) : value);
    }

    void aimAt (double value)
    {
        target = value;
        slewStep = slewSamples == 1.0 ? value - current : (value - current) / slewSamples;
    }

    double value() const
    {
        auto level = current;

        // A random level can still be negative here, when polarity changes after a bipolar draw;
        // it is then raised by 1, not folded.
        if (level < 0.0 && unipolar)
            level = shape == LFO::Shape::sine || shape == LFO::Shape::triangle ? -level : level + 1.0;

        return std::clamp (level * depthFactor + offset, -1.0, 1.0);
    }

    std::shared_ptr<const LFO::LookUpTables> tables = LFO::LookUpTables::getInstance();
    juce::Random random;
    double phase = 0.0, phaseIncrement = 0.0, current = 0.0, target = 0.0, slewStep = 0.0, slewSamples = 1.0;
    double depthFactor = 0.0, offset = 0.0;
    bool unipolar = false;
    LFO::Shape shape = LFO::Shape::sine;
};
} // namespace

TEST (LFO, EverySampleComesOutOfTheSameArithmeticAsEver)
{
    // At 1000 Hz, each stretch for 1500 samples: the fast ones wrap many times, the slow ones glide.
    const struct
    {
        LFO::Shape shape;
        bool unipolar, reset;
        double hz, slew, depth, offset;
        int stride;
    } stretches[] {
        { LFO::Shape::sine, false, false, 3.0, 1.0, 100.0, 0.0, 1 },
        { LFO::Shape::triangle, true, false, 7.3, 40.0, -70.0, 0.2, 1 },
        { LFO::Shape::square, true, true, 11.0, 300.0, 100.0, 0.5, 1 },
        { LFO::Shape::ramp, false, true, 20.0, 5.0, 100.0, -0.3, 1 },
        { LFO::Shape::random, false, true, 4.0, 50.0, 80.0, 0.0, 1 },
        { LFO::Shape::random, true, false, 37.0, 1.0, 100.0, -0.4, 1 },
        { LFO::Shape::sine, true, false, 120.0, 7.0, 60.0, 0.0, 17 },
        { LFO::Shape (0), false, false, 2.0, 10.0, 100.0, 0.1, 1 },
        { LFO::Shape::ramp, true, true, 0.0, 3.0, 100.0, 0.0, 1 },
        { LFO::Shape::triangle, false, false, 499.0, 1.0, 100.0, 0.0, 1 },
    };

    LFO lfo;
    Formulas formulas;
    lfo.prepare (1000.0);
    lfo.setSeed (12345);
    formulas.random.setSeed (12345);

    for (const auto& s : stretches)
    {
        lfo.setShape (s.shape);
        lfo.setUnipolar (s.unipolar);
        lfo.setFreeRate (s.hz);
        lfo.setSlew (s.slew);
        lfo.setDepth (s.depth);
        lfo.setOffset (s.offset);
        formulas.shape = s.shape;
        formulas.unipolar = s.unipolar;
        // At 3 Hz this is 98.304 entries per sample. The order of the divisions affects the
        // rounding, and the comparison below is of bits.
        formulas.phaseIncrement = s.hz / (1000.0 / 32768.0);
        formulas.slewSamples = s.slew;
        formulas.depthFactor = s.depth / 100.0;
        formulas.offset = s.offset;

        if (s.reset)
        {
            lfo.reset();
            formulas.reset();
        }

        for (int i = 0; i < 1500; i += s.stride)
        {
            // With a stride of 17 at 120 Hz, one call moves the phase by about 66847 entries, more
            // than two whole cycles.
            lfo.tick (s.stride);
            formulas.tick (s.stride);

            // Comparing bits also tells -0.0 from 0.0, which compare equal as doubles.
            const auto expected = std::bit_cast<juce::uint64> (formulas.value());
            ASSERT_EQ (std::bit_cast<juce::uint64> (lfo.getOwnValue()), expected) << (int) s.shape << " at " << i;
            ASSERT_EQ (std::bit_cast<juce::uint64> (lfo.getValue()), expected) << (int) s.shape << " at " << i;
        }
    }
}
