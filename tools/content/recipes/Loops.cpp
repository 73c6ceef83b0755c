/*
 * Lays finished sounds or piano notes on a grid of 32 sixteenths and turns the mix into a loop.
 * Two loops are written as rows of digits that go through one sequencer, the third as a table of
 * chords. Each mix is longer than its loop, so that the last notes and the room can ring on past
 * the end before the wrap. The peak level is set after the wrap, which changes the sums.
 */
#include "recipes/Recipes.h"

#include <string_view>

namespace zv::content
{
namespace
{
constexpr int sixteenthsPerLoop = 32;

constexpr double sixteenthAt (double bpm)
{
    // A beat lasts 60 / bpm seconds and holds four sixteenths: at 120 bpm a sixteenth is 0.125 s
    // and the loop 4 s.
    return 15.0 / bpm;
}

struct Track
{
    std::string_view hits; ///< one character to a sixteenth: a force from 1 to 9, or a dot
    Sound sound;
    double gain, pan;
};

/** The hits lie exactly on the grid, so that a loop can be sliced at any sixteenth. */
Sound sequence (double bpm, const std::vector<Track>& tracks)
{
    // The eight extra sixteenths hold the tails: at 120 bpm, 5 s are laid out for a loop of 4 s.
    auto mix = Sound::stereoSilence ((sixteenthsPerLoop + 8) * sixteenthAt (bpm));

    // Force bends the gain: 9 gives the full track gain, 5 about 0.41 of it and 1 about 0.04. A
    // character below '0' other than the dot would give a negative base and so a gain that is not
    // a number.
    for (const auto& track : tracks)
        for (size_t step = 0; step < track.hits.size(); ++step)
            if (const auto hit = track.hits[step]; hit != '.')
                mix.add (track.sound, (double) step * sixteenthAt (bpm), track.gain * std::pow ((hit - '0') / 9.0, 1.5),
                         track.pan);

    return mix;
}
} // namespace

Sound breakLoop()
{
    constexpr double bpm = 120.0;
    const auto chokedHat = openHat().fadeOut (0.8);

    return sequence (bpm, { { "9.....7...9.....9.6.......9..6..", punchKick(), 0.8, 0.0 },
                            { "....9..3.3..9..2....9..3.4..9..4", snare(), 1.0, 0.0 },
                            { "8.6.8.638.6.8...8.6.8.638.6.8.6.", closedHat(), 0.9, 0.3 },
                            { "..............7.................", chokedHat, 0.6, 0.3 },
                            { "7.......5.......7.......5.......", ride(), 0.35, -0.4 } })
        .inRoom (0.35, 0.04)
        .saturate (1.7)
        .lowPass (12000.0)
        .wrapAround (sixteenthsPerLoop * sixteenthAt (bpm))
        .peakAt (-3.0);
}

Sound percussionLoop()
{
    constexpr double bpm = 120.0;

    return sequence (bpm, { { "9.........6.....9.........6..5..", tom(), 0.8, 0.0 },
                            { "...7..9....4..96...7..9..4.6..9.", conga(), 1.0, -0.4 },
                            { "8..7..8...7.8...8..7..8...7.8...", woodblock(), 0.55, 0.5 },
                            { "....7..4.....6......7..4....6..5", rim(), 0.5, -0.2 },
                            { "74957495749574967495749574957697", shaker(), 0.8, 0.3 } })
        .inRoom (0.45, 0.05)
        .saturate (1.2)
        .wrapAround (sixteenthsPerLoop * sixteenthAt (bpm))
        .peakAt (-4.0);
}

Sound keysLoop()
{
    struct Chord
    {
        int step, length;
        double force;
        std::vector<int> notes;
    };

    constexpr auto sixteenth = sixteenthAt (90.0);

    // Steps and lengths count sixteenths, and each chord begins where the one before ends, up to
    // 32.
    const Chord chords[] { { 0, 6, 0.85, { -12, -2, 3, 7, 14 } }, // C minor ninth
                           { 6, 2, 0.6, { -2, 3, 7, 10 } },
                           { 8, 6, 0.8, { -16, -5, 0, 3, 10 } }, // A flat major ninth
                           { 14, 2, 0.7, { 12 } },
                           { 16, 6, 0.85, { -19, -4, 0, 3, 7 } }, // F minor ninth
                           { 22, 2, 0.6, { -4, 0, 3, 8 } },
                           { 24, 6, 0.8, { -17, -7, -2, 2, 10 } }, // G minor seventh
                           { 30, 2, 0.7, { 5 } } };

    auto keys = Sound::stereoSilence ((sixteenthsPerLoop + 8) * sixteenth);

    for (const auto& chord : chords)
    {
        // Begins afresh for each chord, so the roll below never adds up across chords.
        auto start = chord.step * sixteenth;

        for (const auto note : chord.notes)
        {
            // The extra 0.05 s lets a note overlap the next chord while it fades. Pitch sets the
            // place: note -19 is panned to -0.63 and note 14 to 0.47.
            keys.add (Sound (tineNote (chord.length * sixteenth + 0.05, note, chord.force)).fadeOut (0.09), start, 1.0,
                      note / 30.0);
            start += 0.006; // the hand rolls upwards
        }
    }

    return keys.highPass (45.0).inRoom (0.55, 0.06).wrapAround (sixteenthsPerLoop * sixteenth).peakAt (-4.0);
}
} // namespace zv::content
