/*
 * Plays a timeline through a Playback block by block and records where each block began. play()
 * sets the tempo, wraps the loop and cuts blocks short, but leaves it to playback.render to move
 * the transport on. The const queries turn a sample back into beats from the recorded blocks, so
 * they need play() to have run first.
 */
#include "modules/SongHost.h"

namespace zv::test
{
SongHost::SongHost (host::Plugin& plugin, Timeline songToPlay, host::Playback::Settings settings)
    : playback (plugin, settings), song (std::move (songToPlay))
{
}

juce::AudioBuffer<float> SongHost::play (int numSamples, const juce::MidiBuffer& midi)
{
    const auto rate = playback.getSettings().sampleRate;
    juce::AudioBuffer<float> output (2, numSamples);
    auto& transport = playback.transport;

    for (int done = 0; done < numSamples;)
    {
        if (song.loopEndBeats && transport.positionBeats >= *song.loopEndBeats - 1.0e-9)
        {
            transport.positionBeats = 0.0;
            transport.positionSamples = 0;
        }

        transport.bpm = song.tempoAt (seconds);

        auto length = std::min (playback.getSettings().blockSize, numSamples - done);

        if (song.loopEndBeats)
        {
            const auto toLoopEnd = (*song.loopEndBeats - transport.positionBeats) * 60.0 / transport.bpm * rate;
            // Just before the loop's end the rounding can give 0, and blocks of no samples would
            // never finish the loop; hence at least 1. Four beats at 120 bpm and 48 kHz are 96000
            // samples, so after 187 blocks of 512 the next is cut to 256.
            length = std::min (length, std::max (1, juce::roundToInt (toLoopEnd)));
        }

        blocks.push_back ({ numPlayed + done, transport.positionBeats, transport.bpm });

        juce::AudioBuffer<float> block (output.getArrayOfWritePointers(), 2, done, length);
        juce::MidiBuffer blockMidi;
        blockMidi.addEvents (midi, done, length, -done);
        playback.render (block, blockMidi);

        seconds += length / rate;
        done += length;
    }

    numPlayed += numSamples;
    return output;
}

const SongHost::Block& SongHost::blockOf (int sample) const
{
    // Finds the first block that starts after the sample; the one before it holds the sample. With
    // starts at 0, 512 and 1024, sample 512 gives the second block.
    const auto after = std::ranges::upper_bound (blocks, sample, {}, &Block::start);
    return *std::prev (after);
}

double SongHost::beatsAt (int sample) const
{
    const auto& block = blockOf (sample);
    return block.beats + (sample - block.start) / playback.getSettings().sampleRate * block.bpm / 60.0;
}

double SongHost::samplesFromQuarterBeatLine (int sample) const
{
    const auto quarterBeats = beatsAt (sample) * 4.0;
    const auto samplesPerQuarterBeat = playback.getSettings().sampleRate * 60.0 / blockOf (sample).bpm / 4.0;
    return std::abs (quarterBeats - std::round (quarterBeats)) * samplesPerQuarterBeat;
}
} // namespace zv::test
