/*
 * Builds benchmark songs in layers, each function taking the previous song and adding load to it:
 * first voices and sends, then envelopes, then the global filter and modulation routes. All of
 * them play the same generated noise file, and a separate list of notes starts the voices.
 */
#include "support/BenchmarkSongs.h"

#include "model/Destinations.h"
#include "support/AudioFiles.h"
#include "support/Scratch.h"

namespace zv::test
{
namespace
{
const auto allSends = "delay_send='30' reverb_send='30' plate_send='30'";
} // namespace

juce::String stereoNoiseFile()
{
    const auto file = scratchFolder().getChildFile ("stereo.wav");

    // Later songs in the same scratch folder reuse the file instead of generating it again.
    if (file.exists())
        return file.getFullPathName();

    juce::AudioBuffer<float> audio (2, 88200);
    // The fixed seed makes the noise the same in every run, so sound rendered from it can be
    // compared.
    juce::Random random (1);

    for (const auto channel : { 0, 1 })
        for (int i = 0; i < audio.getNumSamples(); ++i)
            audio.setSample (channel, i, random.nextFloat() - 0.5f);

    return writeWav (file, audio, 44100.0);
}

Song fullPolyphony()
{
    auto song = Song().addSample (stereoNoiseFile(), "length='4096' play_mode='2' gain='-12'");
    song.amplitudes = { "amp_release='1' pan='0.2'" };
    song.filters = { "filter_type='1' filter_cutoff='90' filter_res='0.4'" };
    song.effects = { allSends };
    song.parameters = { { "auto_machine", 0 }, { "delay_time", 375 } };
    return song;
}

Song fullPolyphonyWithEnvelopes()
{
    auto song = fullPolyphony();
    song.pitches = { "pitch_release='1' pitch_env_amount='0.2'" };
    // Extends the filter that fullPolyphony() put at index 0, so that entry must exist. The
    // leading space separates the new attributes from the old.
    song.filters[0] += " filter_release='1' filter_env_amount='0.2'";
    return song;
}

Song fullPolyphonyModulated()
{
    auto song = fullPolyphonyWithEnvelopes();
    song.parameters.insert (
        { { "filter_type", 4 }, { "filter_cutoff", 110 }, { "filter_env_source", 3 }, { "filter_env_amount", 0.1 } });

    // Routes follow the order of the destinations table, not of the slot list. The LFO number
    // comes from the count of routes before the new one is added, so from an empty list they run
    // 1, 2, 3, 4, 5 and then 1 again.
    for (const auto& destination : destinations)
        for (const auto slot :
             { Slot::pitch, Slot::pan, Slot::cutoff, Slot::resonance, Slot::delaySend, Slot::delayFeedback,
               Slot::reverbSend, Slot::lfo2Speed, Slot::globalCutoff, Slot::globalResonance })
            if (destination.slot == slot && ! destination.isStep())
                song.routes.push_back ("type='1' depth='0.2' range_min='-1' range_max='1'"
                                       + attribute ("dest_id", destination.id)
                                       + attribute ("lfo_num", 1 + (int) song.routes.size() % 5));

    return song;
}

std::vector<Event> thirtyOneNotes()
{
    std::vector<Event> events;

    // Each note lasts 50 samples and ends before the next begins, which keeps the events in time
    // order. The last, note 75, starts at 3000 and ends at 3050.
    for (int i = 0; i < 31; ++i)
        events.insert (events.end(), { noteOn (100 * i, 45 + i), noteOff (100 * i + 50, 45 + i) });

    return events;
}
} // namespace zv::test
