#pragma once

#include <juce_core/juce_core.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <memory>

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
            const auto table = (size_t) shape - 1;
            return table < tables.size() ? tables[table][(size_t) (index & (size - 1))] : 0.0;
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

    void setDepth (double percent) noexcept { depthFactor.store (percent / 100.0, relaxed); }
    void setOffset (double newOffset) noexcept { offset.store (newOffset, relaxed); }
    void setUnipolar (bool shouldBeUnipolar) noexcept { unipolar.store (shouldBeUnipolar, relaxed); }
    void setShape (Shape newShape) noexcept { shape.store (newShape, relaxed); }
    void setSlew (double samples) noexcept { slewSamples = std::max (samples, 1.0); }
    double getSlewSamples() const noexcept { return slewSamples; }

    /** Advances by one sample. Several at once keep the phase but blur the glide, which is good enough for a meter. */
    void tick (int numSamples = 1) noexcept
    {
        phase += phaseIncrement * numSamples;

        if (phase > cycle)
            startNextCycle();

        if (const auto wave = shape.load (relaxed); wave != Shape::random)
            if (const auto value = tables->lookup ((int) phase, wave); ! juce::exactlyEqual (value, target))
                aimAt (value);

        // Stopping at the target matters: a rounding error short of it would otherwise cost a whole further step.
        const auto moved = current.load (relaxed) + slewStep * numSamples;
        current.store (slewStep > 0.0 ? std::min (moved, target) : std::max (moved, target), relaxed);
    }

    /** The output, -1 to 1, after polarity, depth and offset. Any thread. */
    double getValue() const noexcept
    {
        auto value = current.load (relaxed);

        if (value < 0.0 && unipolar.load (relaxed))
            value = shape.load (relaxed) <= Shape::triangle ? -value : value + 1.0;

        return std::clamp (value * depthFactor.load (relaxed) + offset.load (relaxed), -1.0, 1.0);
    }

private:
    static constexpr auto relaxed = std::memory_order_relaxed;
    static constexpr double cycle = LookUpTables::size;

    void startNextCycle() noexcept;
    void drawIfRandom() noexcept;

    void aimAt (double value) noexcept
    {
        target = value;

        // The default slew of one sample takes the whole step at once, and dividing by 1 would change nothing.
        const auto step = value - current.load (relaxed);
        slewStep = slewSamples == 1.0 ? step : step / slewSamples;
    }

    double samplesPerStep = 44100.0 / cycle; // of the table, at a rate of 1 Hz
    double phase = 0.0, phaseIncrement = 0.0;
    double target = 0.0, slewStep = 0.0, slewSamples = 1.0;

    // The editor's meters read these through getValue.
    std::atomic<double> current { 0.0 }, depthFactor { 0.0 }, offset { 0.0 };
    std::atomic<bool> unipolar { false };
    std::atomic<Shape> shape { Shape::sine };

    juce::Random random;
    std::shared_ptr<const LookUpTables> tables = LookUpTables::getInstance();
};
} // namespace hwk::Legacy
