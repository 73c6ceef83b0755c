#pragma once

#include "host/Playback.h"
#include "support/Rig.h"

namespace zv::bench
{
/** An instance of the built module playing a song. */
class Performance
{
public:
    /** Renders the events and the second that they fall in, so that what follows is the steady state. */
    Performance (const juce::File& module, const test::Song&, std::vector<test::Event> opening);

    void renderBlock();
    host::Plugin& getPlugin() { return *plugin; }

    /** How many voices sound by now. A module does not tell, so the engine linked in here plays the same and is asked.
     */
    int countVoices() const;

private:
    const test::Song song;
    const std::vector<test::Event> events;
    const std::unique_ptr<host::Plugin> plugin;
    host::Playback playback;
    juce::AudioBuffer<float> block;
};
} // namespace zv::bench
