/*
 * Makes textures that loop every four seconds. Three of them render five seconds and crossfade
 * around the loop, because their noise or drifting voices do not repeat by themselves. The shimmer
 * instead scatters chimes over one loop and wraps their tails around. Slow movement comes from a
 * swell with the period of the loop, so it matches where the ends meet.
 */
#include "recipes/Recipes.h"

#include <array>

namespace zv::content
{
namespace
{
constexpr double loopSeconds = 4.0;
// The second beyond the loop is the material for the crossfade, so this must stay longer than the
// loop.
constexpr double renderedSeconds = 5.0;

/** Goes from 0 to 1 and back once in a loop. */
double swell (double t)
{
    // It is 0 at 0 s, 1 at 2 s and 0 again at 4 s, and any time past the loop gives the value from
    // one loop earlier.
    return 0.5 - 0.5 * std::cos (twoPi * t / loopSeconds);
}

/** One voice that moves from "oo" to "ah" and back, never quite steady in pitch. */
Signal singer (double hz, std::uint64_t seed)
{
    struct Formant
    {
        double closedHz, openHz, q, level;
        // Each formant has its own filter, since a filter keeps state from frame to frame.
        Filter filter {};
    };

    std::array<Formant, 4> formants { { { 380.0, 740.0, 5.0, 1.0 },
                                        { 820.0, 1150.0, 7.0, 0.6 },
                                        { 2650.0, 2850.0, 14.0, 0.35 },
                                        { 3400.0, 3700.0, 16.0, 0.2 } } };
    Noise noise (seed);
    // The draws run from left to right and the rates follow, so a new draw among them changes
    // every later value for the same seed.
    Oscillator throat (noise.between (0.0, 1.0)), vibrato (noise.between (0.0, 1.0)), drift (noise.between (0.0, 1.0));
    const auto vibratoHz = noise.between (4.6, 5.9), driftHz = noise.between (0.2, 0.7);

    return render (renderedSeconds,
                   [&] (double t)
                   {
                       // At most 1.2 percent either way, about 21 cents.
                       const auto wobble = 0.007 * vibrato.sine (vibratoHz) + 0.005 * drift.sine (driftHz);
                       const auto source = throat.saw (hz * (1.0 + wobble)) + 0.12 * noise.next();

                       // The vowel moves in small steps, which spares retuning the filters at every frame.
                       const auto open = swell (std::floor (t * 500.0) / 500.0);
                       auto voice = 0.0;

                       // The vowel holds for 2 ms, about 88 frames, at a time. Half open, the
                       // first formant lies at 560 Hz. The band-pass has a gain of 1 at its
                       // centre, so the levels alone weigh the formants.
                       for (auto& f : formants)
                           voice += f.level * f.filter.bandPass (source, std::lerp (f.closedHz, f.openHz, open), f.q);

                       return voice;
                   });
}
} // namespace

Sound warmPad()
{
    // Root, fifth and octave: at home in major and minor.
    const auto side = [] (std::uint64_t seed)
    {
        // The offsets of 10 and 20 keep the seeds of all ensembles apart across the three
        // renderings, 50 to 52.
        Ensemble root (4, 9.0, seed), fifth (3, 8.0, seed + 10), octave (4, 11.0, seed + 20);
        Filter tone;
        const auto rootHz = noteHz (-12), fifthHz = noteHz (-5);

        return render (renderedSeconds,
                       [&] (double t)
                       {
                           const auto saws =
                               root.next (rootHz) + 0.6 * fifth.next (fifthHz) + 0.7 * octave.next (2.0 * rootHz);
                           return tone.lowPass (saws, 1300.0 + 1500.0 * swell (t), 0.8);
                       });
    };

    return Sound (side (50), side (51))
        .add (side (52), 0.0, 1.3)
        .inRoom (0.7, 0.15)
        .crossfadeAround (loopSeconds)
        .peakAt (-6.0);
}

Sound choir()
{
    constexpr int numSingers = 9;
    auto voices = Sound::stereoSilence (renderedSeconds);

    // Singers 1, 4 and 7 take the lower octave. The pan runs evenly from -0.8 for the first to 0.8
    // for the last, with the fifth in the middle.
    for (int i = 0; i < numSingers; ++i)
        voices.add (singer (noteHz (i % 3 == 1 ? -12 : 0), 80 + (std::uint64_t) i), 0.0, 1.0,
                    1.6 * i / (numSingers - 1) - 0.8);

    return voices.inRoom (0.75, 0.2).crossfadeAround (loopSeconds).peakAt (-6.0);
}

Sound shimmer()
{
    // A cloud of small chimes on roots, fifths, ninths and fourths.
    constexpr std::array notes { 0, 7, 12, 14, 19, 12, 24, 26, 17, 19, 31, 24, 36 };
    // Seven times the 13 notes. Stepping by 5, which shares no factor with 13, visits every entry
    // before repeating, so each is used seven times; the first chimes are 0, 12, 31 and 12.
    constexpr size_t numChimes = 91;

    auto cloud = Sound::stereoSilence (loopSeconds + 3.0);
    Noise noise (60);

    for (size_t i = 0; i < numChimes; ++i)
    {
        const auto semitones = notes[i * 5 % notes.size()];
        const auto hz = noteHz (semitones + 0.04 * noise.next());
        // Each chime starts at a random point within its own slot of about 44 ms, which keeps the
        // cloud even without a pulse.
        const auto attack = noise.between (0.01, 0.15),
                   start = loopSeconds * ((double) i + noise.between (0.0, 1.0)) / numChimes;
        const auto chime = [=] (double t)
        { return (sine (t, hz) + 0.12 * sine (t, 3.0 * hz)) * rise (t, attack) * decay (t, 1.2); };

        cloud.add (Sound (render (1.0, chime)).fadeOut (0.2), start, 1.0 - semitones / 48.0, 0.9 * noise.next());
    }

    return cloud.inRoom (0.8, 0.3).fadeOut (1.0).wrapAround (loopSeconds).peakAt (-6.0);
}

Sound dust()
{
    // Moving air with the crackle of a worn record.
    const auto side = [] (std::uint64_t seed)
    {
        Noise noise (seed);
        Filter wind, hiss, crackle;

        return render (renderedSeconds,
                       [&] (double t)
                       {
                           const auto air = noise.next();
                           // The second draw only decides whether there is a speck, and the cube
                           // makes most specks faint: 0.5 gives 0.625 where 1 gives 5.
                           const auto speck = noise.next() > 0.9985 ? 5.0 * air * air * air : 0.0;

                           // Seed 70 shifts the swell by 28 s, seven whole loops, and seed 71 by
                           // 28.4 s, so one side runs 0.4 s ahead of the other.
                           return 1.1 * wind.bandPass (air, 450.0 + 700.0 * swell (t + 0.4 * (double) seed), 1.6)
                                  + 0.07 * hiss.lowPass (air, 6000.0) + crackle.bandPass (speck, 2400.0, 0.9);
                       });
    };

    return Sound (side (70), side (71)).crossfadeAround (loopSeconds).peakAt (-8.0);
}
} // namespace zv::content
