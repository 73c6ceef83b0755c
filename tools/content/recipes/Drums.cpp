/*
 * Builds each drum from short decaying layers, such as a pitched body and a filtered noise burst
 * for the strike. The layers are summed in a Sound, shaped where needed by filters, saturation or
 * a room, then faded out and set to a peak level. The peak comes last because the steps before it
 * change the level. The noise has fixed seeds, so a drum comes out the same each time it is
 * rendered.
 */
#include "recipes/Recipes.h"

namespace zv::content
{
namespace
{
/** A drumhead: a sine that drops to its note as the strike's tension lets go. */
Signal skin (double seconds, double hz, double bend, double bendSeconds)
{
    Oscillator body;

    return render (seconds,
                   [&] (double t)
                   {
                       // At the end of the drum the squared term has taken off 60 dB and the plain
                       // one 15 dB, but half way only 15 and 7.5, so the body holds on before it
                       // drops.
                       const auto level = decay (t * t / seconds, seconds) * decay (t, 4.0 * seconds);
                       // The oscillator carries its phase from frame to frame, which a gliding
                       // pitch needs. The deep kick starts at 3.7 times its note of 49 Hz, about
                       // 181 Hz, and slides down from there.
                       return level * body.sine (hz * (1.0 + bend * decay (t, bendSeconds) + 0.1 * decay (t, 0.4)));
                   });
}

/** A burst of noise in a band: a stick, a hand or snare wires. */
Signal burst (double seconds, double hz, double q, std::uint64_t seed)
{
    Noise noise (seed);
    Filter band;

    return render (seconds, [&] (double t)
                   { return band.bandPass (noise.next(), hz, q) * rise (t, 0.0004) * decay (t, seconds); });
}

/** A cymbal: some hundreds of unrelated partials over a wash of noise. */
Sound cymbal (double seconds, double lowestHz, double wash, std::uint64_t seed)
{
    Noise noise (seed);
    std::vector<Mode> modes (220);

    for (auto& mode : modes)
    {
        // The ring below has a fundamental of 1 Hz, so these ratios are plain frequencies in
        // hertz. All three values come from one noise, so changing the order of the draws changes
        // the cymbal.
        mode.ratio = noise.between (lowestHz, 15000.0);
        mode.level = 0.12 * noise.next();
        mode.seconds = seconds * noise.between (0.5, 1.2);
    }

    return Sound (ring (seconds, 1.0, modes)).add (burst (seconds, 9000.0, 0.9, seed), 0.0, wash).lowPass (13000.0);
}
} // namespace

Sound deepKick()
{
    return Sound (skin (0.75, noteHz (-29), 2.6, 0.11))
        .add (burst (0.012, 1800.0, 0.8, 1), 0.0, 0.7)
        .saturate (1.4)
        .fadeOut (0.1)
        .peakAt (-3.0);
}

Sound punchKick()
{
    return Sound (skin (0.36, noteHz (-29), 5.5, 0.1))
        .add (ring (0.1, 190.0, { { 1.0, 0.3, 0.07 }, { 2.3, 0.15, 0.04 } }))
        .add (burst (0.025, 3200.0, 0.7, 2), 0.0, 1.1)
        .saturate (2.2)
        .fadeOut (0.05)
        .peakAt (-3.0);
}

Sound snare()
{
    // The skin supplies the fundamental, so the ring starts with the partial at 1.59 times 185 Hz,
    // about 294 Hz.
    return Sound (skin (0.16, 175.0, 0.6, 0.04))
        .add (ring (0.3, 185.0, { { 1.59, 0.4, 0.16 }, { 2.14, 0.25, 0.13 }, { 2.65, 0.15, 0.1 }, { 3.6, 0.1, 0.08 } }))
        .add (burst (0.42, 4200.0, 0.55, 3), 0.0, 1.9)
        .add (burst (0.09, 1500.0, 1.0, 4), 0.0, 2.4)
        .saturate (1.8)
        .inRoom (0.3, 0.05)
        .fadeOut (0.1)
        .peakAt (-4.0);
}

Sound clap()
{
    auto hands = Sound::stereoSilence (0.5);

    // Three short bursts at 0, 9 and 19 ms are the separate hands, and the two longer ones at 27
    // ms are the tail. The last layer ends at 0.327 s, within the half second laid out above.
    return hands.add (burst (0.035, 1050.0, 1.8, 5), 0.0, 0.9, -0.4)
        .add (burst (0.035, 1400.0, 1.8, 6), 0.009, 0.9, 0.4)
        .add (burst (0.035, 1200.0, 1.8, 7), 0.019)
        .add (burst (0.3, 1250.0, 1.5, 8), 0.027)
        .add (burst (0.2, 4500.0, 0.9, 9), 0.027, 0.25)
        .highPass (400.0)
        .saturate (1.6)
        .inRoom (0.4, 0.07)
        .fadeOut (0.15)
        .peakAt (-4.0);
}

Sound rim()
{
    return Sound (
               ring (0.14, 466.0, { { 1.0, 0.8, 0.07 }, { 2.2, 0.4, 0.05 }, { 3.7, 1.0, 0.05 }, { 5.9, 0.35, 0.03 } }))
        .add (burst (0.015, 4000.0, 0.8, 10), 0.0, 1.2)
        .saturate (2.0)
        .fadeOut (0.04)
        .peakAt (-6.0);
}

Sound closedHat()
{
    return cymbal (0.13, 5500.0, 1.0, 11).highPass (5000.0).saturate (1.5).fadeOut (0.02).peakAt (-9.0);
}

Sound openHat()
{
    // The seed is that of the closed hat, so each partial keeps its relative place in the range:
    // one at 10250 Hz there lies at 9600 Hz here.
    return cymbal (0.9, 4200.0, 1.2, 11).highPass (4500.0).saturate (1.2).fadeOut (0.2).peakAt (-9.0);
}

Sound ride()
{
    // The fundamental is faint; the bell is heard through the partials near 2460, 3080 and 3810
    // Hz.
    const auto bell =
        ring (2.0, 415.0, { { 1.0, 0.05, 1.8 }, { 5.93, 0.2, 1.6 }, { 7.41, 0.25, 1.9 }, { 9.17, 0.2, 1.4 } });

    return cymbal (2.2, 2800.0, 0.3, 12)
        .add (bell)
        .add (burst (0.04, 7000.0, 0.8, 13), 0.0, 2.5)
        .highPass (350.0)
        .fadeOut (0.5)
        .peakAt (-9.0);
}

Sound shaker()
{
    Noise noise (14);
    Filter shell;

    const auto beads = [&] (double t)
    {
        // Multiplying by its own size keeps the sign but pushes quiet grains down: 0.9 becomes
        // 0.81, while 0.1 becomes 0.01.
        const auto grain = noise.next();
        return shell.bandPass (grain * std::abs (grain), 6500.0, 1.4) * rise (t, 0.022) * decay (t, 0.15);
    };

    return Sound (render (0.18, beads)).highPass (3000.0).fadeOut (0.03).peakAt (-10.0);
}

Sound tom()
{
    return Sound (skin (0.7, noteHz (-12), 0.5, 0.12))
        .add (ring (0.4, noteHz (-12), { { 1.59, 0.3, 0.3 }, { 2.14, 0.2, 0.2 }, { 2.92, 0.1, 0.12 } }))
        .add (burst (0.05, 1600.0, 0.7, 15), 0.0, 0.8)
        .saturate (1.3)
        .fadeOut (0.1)
        .peakAt (-5.0);
}

Sound conga()
{
    // The ring holds the fundamental itself, so unlike the tom this drum does not bend in pitch.
    return Sound (ring (0.45, noteHz (0),
                        { { 1.0, 1.0, 0.4 },
                          { 1.51, 0.35, 0.16 },
                          { 1.99, 0.3, 0.14 },
                          { 2.44, 0.2, 0.08 },
                          { 3.3, 0.15, 0.05 } }))
        .add (burst (0.03, 2000.0, 0.9, 16), 0.0, 1.4)
        .saturate (1.2)
        .fadeOut (0.08)
        .peakAt (-6.0);
}

Sound woodblock()
{
    return Sound (ring (0.2, noteHz (24),
                        { { 1.0, 1.0, 0.13 }, { 1.47, 0.25, 0.05 }, { 2.61, 0.3, 0.04 }, { 4.1, 0.1, 0.02 } }))
        .add (burst (0.008, 3000.0, 0.8, 17), 0.0, 0.8)
        .fadeOut (0.04)
        .peakAt (-7.0);
}
} // namespace zv::content
