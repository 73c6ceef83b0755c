#pragma once

#include <juce_core/juce_core.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <memory>
#include <span>

namespace hwk::Legacy
{
/** A table-driven low-frequency oscillator that glides towards its wave.

    It belongs to the audio thread; only getValue may be called from elsewhere.
*/
class LFO
{
public:
    enum class Shape
    {
        sine = 1,
        triangle,
        square,
        ramp,
        random
    };

    /** One cycle of each periodic shape, shared by the whole process and never written once built. */
    class LookUpTables
    {
    public:
        static constexpr int size = 32768;

        LookUpTables();

        static std::shared_ptr<const LookUpTables> getInstance();

        /** Any index wraps into the cycle. A shape without a table reads 0. */
        double lookup (int index, Shape shape) const noexcept
        {
            const auto wave = cycleOf (shape);
            return wave.empty() ? 0.0 : read (wave, index);
        }

        /** The table of a periodic shape; for any other shape but the random one, a cycle of a single 0, which
            reads the same at every index. The random shape has none.
        */
        std::span<const double> cycleOf (Shape shape) const noexcept
        {
            static constexpr double silence[] { 0.0 };

            if (shape == Shape::random)
                return {};

            const auto table = (size_t) shape - 1;
            return table < tables.size() ? std::span<const double> (tables[table]) : std::span (silence);
        }

        /** Any index wraps into a cycle that cycleOf gives, whose length is a power of 2. */
        static double read (std::span<const double> wave, int index) noexcept
        {
            return wave[(size_t) index & (wave.size() - 1)];
        }

    private:
        std::array<std::array<double, size>, 4> tables;
    };

    void prepare (double newSampleRate) noexcept;

    /** Restarts the cycle; the random shape draws a new value. */
    void reset() noexcept;

    void setFreeRate (double hz) noexcept { phaseIncrement = hz / samplesPerStep; }

    /** One cycle every so many sixteenth notes. Dotted wins over triplet. */
    void setSyncedRate (double bpm, int sixteenths, bool dotted, bool triplet) noexcept;

    void setDepth (double percent) noexcept { publish (depthFactor, own.depthFactor = percent / 100.0); }
    void setOffset (double newOffset) noexcept { publish (offset, own.offset = newOffset); }
    void setUnipolar (bool shouldBeUnipolar) noexcept { publish (unipolar, own.unipolar = shouldBeUnipolar); }

    void setShape (Shape newShape) noexcept
    {
        publish (shape, own.shape = newShape);
        wave = tables->cycleOf (newShape);
    }

    /** Makes the random shape's draws repeatable. */
    void setSeed (juce::int64 seed) noexcept { random.setSeed (seed); }

    void setSlew (double samples) noexcept { slewSamples = std::max (samples, 1.0); }
    double getSlewSamples() const noexcept { return slewSamples; }

    /** Advances by one sample. Several at once keep the phase but blur the glide, which is good enough for a meter. */
    void tick (int numSamples = 1) noexcept
    {
        phase += phaseIncrement * numSamples;

        if (phase > cycle)
            startNextCycle();

        if (! wave.empty())
            if (const auto value = LookUpTables::read (wave, (int) phase); ! juce::exactlyEqual (value, target))
                aimAt (value);

        // Stopping at the target matters: a rounding error short of it would otherwise cost a whole further step.
        const auto moved = own.current + slewStep * numSamples;
        publish (current, own.current = slewStep > 0.0 ? std::min (moved, target) : std::max (moved, target));
    }

    /** The output, -1 to 1, after polarity, depth and offset. Any thread. */
    double getValue() const noexcept
    {
        return Output { current.load (relaxed), depthFactor.load (relaxed), offset.load (relaxed),
                        unipolar.load (relaxed), shape.load (relaxed) }
            .value();
    }

    /** The same as getValue, from the audio thread's own copies of what getValue reads. Audio thread. */
    double getOwnValue() const noexcept { return own.value(); }

private:
    static constexpr auto relaxed = std::memory_order_relaxed;
    static constexpr double cycle = LookUpTables::size;

    void startNextCycle() noexcept;
    void drawIfRandom() noexcept;

    /** What the output follows from. The audio thread keeps a copy of its own, and publishes each part as it sets
        it, for the meters.
    */
    struct Output
    {
        double value() const noexcept
        {
            auto level = current;

            if (unipolar && level < 0.0)
                level = shape <= Shape::triangle ? -level : level + 1.0;

            // As std::clamp, a NaN and -0.0 too, without its branches.
            return std::min (std::max (level * depthFactor + offset, -1.0), 1.0);
        }

        double current = 0.0, depthFactor = 0.0, offset = 0.0;
        bool unipolar = false;
        Shape shape = Shape::sine;
    };

    template <typename Value>
    static void publish (std::atomic<Value>& shown, Value value) noexcept
    {
        shown.store (value, relaxed);
    }

    void aimAt (double value) noexcept
    {
        target = value;

        // The default slew of one sample takes the whole step at once, and dividing by 1 would change nothing.
        const auto step = value - own.current;
        slewStep = slewSamples == 1.0 ? step : step / slewSamples;
    }

    double samplesPerStep = 44100.0 / cycle; // of the table, at a rate of 1 Hz
    double phase = 0.0, phaseIncrement = 0.0;
    double target = 0.0, slewStep = 0.0, slewSamples = 1.0;

    Output own;

    // The editor's meters read these through getValue.
    std::atomic<double> current { 0.0 }, depthFactor { 0.0 }, offset { 0.0 };
    std::atomic<bool> unipolar { false };
    std::atomic<Shape> shape { Shape::sine };

    juce::Random random;
    std::shared_ptr<const LookUpTables> tables = LookUpTables::getInstance();
    std::span<const double> wave = tables->cycleOf (Shape::sine); // of the shape, none for the random one
};
} // namespace hwk::Legacy
