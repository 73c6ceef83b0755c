#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace zv
{
/** 2 to a power, for the playback rates, which a voice may need at every sample.

    The library's exp2 is a call through the dynamic linker's table and cannot be inlined. This is the same method in
    short: 2^x = 2^(k / 128) * 2^r, with k the nearest whole number to 128 x, the first factor from a table and the
    second from a polynomial for |r| <= 1/256. It is within two units in the last place of the exact value, and so
    as good as the library's for a rate. Any thread.
*/
class PowerOfTwo
{
public:
    /** For x within -1000..1000. */
    static double of (double x)
    {
        // Adding and taking away 1.5 * 2^52 / 128 rounds to the nearest 128th.
        constexpr double shifter = 0x1.8p52 / (double) stepsPerOctave;
        const auto rounded = (x + shifter) - shifter;
        const auto k = (std::int32_t) (rounded * (double) stepsPerOctave);
        const auto r = x - rounded;

        // The Taylor series of 2^r = e^(r ln 2), which by the sixth power is under 1e-18.
        constexpr double c1 = 0.6931471805599453094, c2 = c1 * c1 / 2.0, c3 = c2 * c1 / 3.0, c4 = c3 * c1 / 4.0,
                         c5 = c4 * c1 / 5.0;
        const auto fraction = 1.0 + r * (c1 + r * (c2 + r * (c3 + r * (c4 + r * c5))));

        // The table's entry has the octave added to its exponent field directly.
        const auto entry = std::bit_cast<std::uint64_t> (table.steps[(size_t) (k & (stepsPerOctave - 1))]);
        const auto octave = (std::uint64_t) (std::int64_t) (k >> 7) << 52; // k >> 7 rounds down, also below 0
        return std::bit_cast<double> (entry + octave) * fraction;
    }

private:
    static constexpr std::int32_t stepsPerOctave = 128;

    struct Table
    {
        Table()
        {
            for (size_t i = 0; i < steps.size(); ++i)
                steps[i] = std::exp2 ((double) i / (double) stepsPerOctave);
        }

        std::array<double, (size_t) stepsPerOctave> steps;
    };

    /** Built while the module loads. */
    static inline const Table table;
};
} // namespace zv
