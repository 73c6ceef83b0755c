#include "recipes/Recipes.h"

namespace zv::content
{
namespace
{
/** Two octaves below middle C. */
const auto bassHz = noteHz (-24);
} // namespace

Sound subBass()
{
    // A little of the second and third harmonics carries it on small speakers.
    const auto wave = [] (double t)
    {
        const auto overtones = 0.22 * sine (t, 2.0 * bassHz) + 0.08 * sine (t, 3.0 * bassHz);
        return (sine (t, bassHz) + overtones * (1.0 + 1.5 * decay (t, 0.4))) * rise (t, 0.004) * decay (t, 14.0);
    };

    return Sound (render (2.0, wave)).saturate (1.2).fadeOut (0.4).peakAt (-6.0);
}

Sound sawBass()
{
    // Left bright and steady, for the filter list to shape.
    Oscillator saw, square;

    const auto wave = [&] (double t)
    { return (saw.saw (bassHz) + 0.35 * square.pulse (bassHz, 0.42 + 0.06 * sine (t, 0.7))) * rise (t, 0.001); };

    return Sound (render (2.0, wave)).lowPass (9000.0).fadeOut (0.2).peakAt (-6.0);
}

Sound rubberBass()
{
    const auto wave = [] (double t)
    {
        const auto body = (1.3 + 5.0 * decay (t, 0.8)) * sine (t, bassHz);
        const auto snap = 1.6 * decay (t, 0.25) * sine (t, 7.0 * bassHz);
        const auto tone = std::sin (twoPi * 2.0 * bassHz * t + body + snap);

        return (0.7 * tone + sine (t, bassHz)) * rise (t, 0.002) * decay (t, 3.5);
    };

    return Sound (render (1.5, wave)).saturate (1.3).highPass (15.0).fadeOut (0.4).peakAt (-5.0);
}

Sound growlBass()
{
    // The beating saws are kept off the fundamental, which stays steady and in the middle.
    const auto side = [] (std::uint64_t seed)
    {
        Ensemble saws (3, 22.0, seed);
        Filter low, high;

        return render (2.5,
                       [&] (double t)
                       {
                           const auto growl = high.highPass (std::tanh (1.5 * saws.next (bassHz)), 130.0);
                           return (low.lowPass (growl, 3500.0, 0.9) + 0.45 * sine (t, bassHz)) * rise (t, 0.004);
                       });
    };

    return Sound (side (20), side (21)).fadeOut (0.3).peakAt (-5.0);
}
} // namespace zv::content
