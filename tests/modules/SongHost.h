#pragma once

#include "host/Playback.h"

#include <functional>
#include <optional>

namespace zv::test
{
/** A host playing a song through a plug-in as a sequencer does: block by block, each block at the tempo that the
    song has where it begins, counting the beats on from block to block, and going back to a loop's start at its end,
    where it cuts the block short. It remembers where each block stood, so that any sample of the output can be told
    in the beats that the host reported for it.
*/
class SongHost
{
public:
    struct Timeline
    {
        std::function<double (double seconds)> tempoAt = [] (double) { return 120.0; };
        std::optional<double> loopEndBeats; // the loop starts at the song's start
    };

    SongHost (host::Plugin&, Timeline, host::Playback::Settings = {});

    /** The next samples; the MIDI times count from the first of them. */
    juce::AudioBuffer<float> play (int numSamples, const juce::MidiBuffer& = {});

    /** Where the host said that sample of everything played so far stands. */
    double beatsAt (int sample) const;

    /** How far, in samples at the tempo there, that sample lies from the nearest quarter-beat line. */
    double samplesFromQuarterBeatLine (int sample) const;

    host::Playback playback;

private:
    struct Block
    {
        int start;
        double beats, bpm;
    };

    const Block& blockOf (int sample) const;

    Timeline song;
    std::vector<Block> blocks;
    int numPlayed = 0;
    double seconds = 0.0;
};
} // namespace zv::test
