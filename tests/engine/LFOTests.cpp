#include "plugin/ZentrovaAudioProcessor.h"

#include <gtest/gtest.h>

using hwk::Legacy::LFO;

TEST (LFO, TablesHoldTheirShapesAndWrap)
{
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
        lfo.setSlew (slew);
        lfo.reset();

        lfo.tick();
        const auto target = start + (lfo.getValue() - start) * slew;

        for (int i = 0; i < 20; ++i)
            lfo.tick();

        ASSERT_NEAR (lfo.getValue(), target, 1e-9);
    }
}

TEST (LFO, RunsAtTheRateThatItsParametersAndRoutesGive)
{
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
