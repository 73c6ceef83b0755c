/*
 * Loads the module with a song, plays it past its opening second and then renders it block by
 * block. Voices are counted by replaying the same song and events in the linked engine up to the
 * current transport position.
 */
#include "bench/Performance.h"

#include "bench/Meters.h"
#include "host/States.h"

namespace zv::bench
{
namespace
{
std::unique_ptr<host::Plugin> loadWith (const juce::File& module, const test::Song& song)
{
    auto plugin = host::Plugin::load (module);
    plugin->setState (host::stateFromXml (*juce::parseXML (song.toXml())));
    return plugin;
}
} // namespace

// Members are initialised in their declared order, which matters here: the plugin reads the stored
// song, and the playback refers to the plugin.
Performance::Performance (const juce::File& module, const test::Song& songToPlay, std::vector<test::Event> opening)
    : song (songToPlay),
      events (std::move (opening)),
      plugin (loadWith (module, song)),
      playback (*plugin, { sampleRate, blockSize }),
      block (2, blockSize)
{
    playback.render (playback.toSamples (1.0), test::toMidi (events));
}

void Performance::renderBlock()
{
    playback.render (block);
}

int Performance::countVoices() const
{
    // The replay starts from zero each time, so a count costs more the longer the performance has
    // run.
    test::Rig twin (song, sampleRate);
    twin.blockSize = blockSize;
    twin.render ((int) playback.transport.positionSamples, events);
    return (int) twin.player.getVoicePositions().size();
}
} // namespace zv::bench
