/*
 * Makes the pitched sounds, most of them on middle C or its octave. Struck and plucked ones sum
 * decaying modes and add a soft knock of filtered noise, while the electric piano bends the phase
 * of a sine. The sustained and stacked ones run oscillators, ensembles and filters frame by frame.
 * Those keep state, so they are created anew for each rendering and must be called once per frame
 * in order.
 */
#include "recipes/Recipes.h"

namespace zv::content
{
namespace
{
const auto middleC = noteHz (0);

/** The soft knock of a thumb or mallet. */
Signal knock (double hz, std::uint64_t seed)
{
    Noise noise (seed);
    Filter tone;

    // The noise has fallen by 75 dB when the 50 ms end, so the cut is not heard.
    return render (0.05,
                   [&] (double t) { return tone.lowPass (noise.next(), hz) * rise (t, 0.001) * decay (t, 0.04); });
}

/** The partials of a slightly stiff string, plucked at a fraction of its length. */
std::vector<Mode> stringModes (double pluckPoint)
{
    std::vector<Mode> modes;

    // The stiffness leaves the first partial exactly in tune and stretches the 40th to about
    // 40.95. A partial with a node at the plucking point gets almost no level: at 0.13 that is
    // near the 8th. The decay shortens from about 4.2 s for the first to 0.35 s for the last.
    for (double n = 1.0; n <= 40.0; ++n)
        modes.push_back ({ n * std::sqrt (1.0 + 0.00003 * (n * n - 1.0)),
                           std::sin (std::numbers::pi * n * pluckPoint) / std::pow (n, 1.1),
                           4.2 / (1.0 + 0.12 * (n - 1.0) + 0.004 * n * n) });

    return modes;
}
} // namespace

Signal tineNote (double seconds, double semitones, double force)
{
    const auto hz = noteHz (semitones);

    return render (seconds,
                   [=] (double t)
                   {
                       // A hard note barks at first, then settles to an almost pure tone.
                       const auto bark = (0.55 + 2.1 * force * force * decay (t, 2.6)) * sine (t, hz);
                       // The bark shifts the phase of a sine at its own frequency, which adds
                       // harmonics. At a force of 0.9 its depth starts near 2.25 and sinks towards
                       // 0.55.
                       const auto body =
                           force * decay (t, 5.0) * (std::sin (twoPi * hz * t + bark) + 0.5 * sine (t, hz));
                       const auto tine =
                           0.16 * decay (t, 0.9) * sine (t, 7.02 * hz) + 0.07 * decay (t, 0.3) * sine (t, 14.05 * hz);

                       // Force counts once in the body but squared in the tine: at half force the
                       // body has half its level and the tine a quarter, so soft notes are also
                       // duller.
                       return (body + force * force * tine) * rise (t, 0.002);
                   });
}

Sound kalimba()
{
    const std::vector<Mode> tine { { 1.0, 1.0, 2.6 },    { 2.0, 0.22, 1.4 },   { 3.0, 0.1, 0.8 },
                                   { 6.03, 0.36, 0.55 }, { 14.1, 0.14, 0.18 }, { 17.6, 0.07, 0.1 } };

    return Sound (ring (2.0, middleC, tine))
        .add (knock (900.0, 30), 0.0, 1.2)
        .fadeIn (0.001)
        .fadeOut (0.4)
        .peakAt (-6.0);
}

Sound marimba()
{
    const std::vector<Mode> bar { { 1.0, 1.0, 1.6 }, { 3.99, 0.55, 0.55 }, { 9.95, 0.22, 0.18 }, { 17.8, 0.03, 0.04 } };

    return Sound (ring (1.3, middleC, bar))
        .add (knock (1600.0, 31), 0.0, 0.9)
        .fadeIn (0.001)
        .fadeOut (0.3)
        .peakAt (-6.0);
}

Sound glassBell()
{
    // Each side has its partials a hair apart, so that they turn slowly between the speakers.
    const auto side = [] (double apart)
    {
        // The first two partials beat at 523 Hz times the offset: about 0.63 Hz on one side and
        // 0.78 Hz on the other.
        return ring (3.5, 2.0 * middleC,
                     { { 1.0, 1.0, 4.0 },
                       { 1.0 + apart, 0.25, 3.5 },
                       { 2.0 - apart, 0.45, 2.8 },
                       { 3.0 + 3.0 * apart, 0.22, 2.0 },
                       { 4.17 - 3.0 * apart, 0.2, 1.1 },
                       { 5.43 + 4.0 * apart, 0.14, 0.7 },
                       { 6.79, 0.08, 0.45 },
                       { 8.21 - 6.0 * apart, 0.06, 0.3 },
                       { 11.3, 0.04, 0.15 } });
    };

    return Sound (side (0.0012), side (-0.0015)).fadeIn (0.004).fadeOut (0.8).peakAt (-6.0);
}

Sound electricPiano()
{
    return Sound (tineNote (3.0, 0.0, 0.9))
        .add (knock (700.0, 32), 0.0, 0.5)
        .highPass (70.0)
        .fadeOut (0.7)
        .peakAt (-6.0);
}

Sound pluckedString()
{
    // The body keeps its own 104 Hz, unrelated to the note.
    const auto body = ring (0.3, 104.0, { { 1.0, 0.05, 0.15 }, { 1.93, 0.06, 0.12 }, { 3.8, 0.03, 0.08 } });

    // The two strings lie 3 cents apart and are plucked at different points, so the sides differ
    // in both pitch and colour.
    return Sound::stereoSilence (2.5)
        .add (ring (2.5, noteHz (-0.015), stringModes (0.13)), 0.0, 1.0, -0.5)
        .add (ring (2.5, noteHz (0.015), stringModes (0.21)), 0.0, 0.7, 0.7)
        .add (body)
        .add (knock (3500.0, 33), 0.0, 0.25)
        .highPass (70.0)
        .fadeOut (0.6)
        .peakAt (-5.0);
}

Sound flute()
{
    Oscillator pipe;
    Noise noise (34);
    Filter breath, chiff;

    const auto wave = [&] (double t)
    {
        const auto vibrato = rise (t, 1.1) * sine (t, 5.1);
        // A pitch that moves needs the oscillator's running phase; sine (t, hz) with a changing hz
        // would jump.
        const auto jet = pipe.sine (2.0 * middleC * (1.0 + 0.005 * vibrato));
        // The offset of 0.7 makes the curve lopsided, which adds even harmonics but also a
        // constant part; the high-pass at the end takes that out.
        const auto tone = std::tanh ((1.7 + 0.2 * vibrato) * jet + 0.7) * rise (t, 0.045);
        const auto air = noise.next();

        // One noise feeds both filters. The chiff sits on the third harmonic of the pipe and dies
        // away within 0.2 s.
        return tone + 0.07 * breath.bandPass (air, 2600.0, 0.8) * (1.0 + 0.6 * jet) * rise (t, 0.02)
               + 1.6 * chiff.bandPass (air, 6.0 * middleC, 9.0) * decay (t, 0.2);
    };

    return Sound (render (2.5, wave)).highPass (220.0).fadeOut (0.4).peakAt (-9.0);
}

Sound sawStack()
{
    const auto side = [] (std::uint64_t seed)
    {
        Ensemble saws (5, 14.0, seed);
        // It starts at the same phase on both sides, so it stays in the middle while the seeded
        // saws spread.
        Oscillator centre;

        return render (2.5,
                       [&] (double t) { return (saws.next (middleC) + 1.2 * centre.saw (middleC)) * rise (t, 0.002); });
    };

    return Sound (side (35), side (36)).lowPass (8500.0).fadeOut (0.3).peakAt (-5.0);
}

Sound minorStab()
{
    auto chord = Sound::stereoSilence (1.4);
    std::uint64_t seed = 40;

    for (const auto semitones : { -12, -5, 0, 3, 7, 10, 14 })
    {
        Ensemble saws (3, 7.0, ++seed);
        Filter tone;

        const auto note = [&, hz = noteHz (semitones)] (double t)
        {
            return tone.lowPass (saws.next (hz), 900.0 + 5000.0 * decay (t, 0.9), 1.1) * rise (t, 0.002)
                   * decay (t, 2.2);
        };

        // The seed is raised before use and runs from 41 to 47, so the notes alternate between the
        // sides. They move outwards as they rise: -12 lies in the middle, -5 at 0.175 and 14 at
        // -0.65.
        chord.add (render (1.4, note), 0.0, 1.0, (seed % 2 == 0 ? 0.025 : -0.025) * (semitones + 12));
    }

    return chord.saturate (1.3).fadeOut (0.4).peakAt (-4.0);
}
} // namespace zv::content
