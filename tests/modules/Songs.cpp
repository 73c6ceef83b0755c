/*
 * Builds the XML states that tests play and measures the audio that comes back. Each song function
 * writes its WAV files and puts what writeWav returns in place of the upper-case words in the XML,
 * so a state belongs to the files written with it. The onset and peak functions work on the
 * rendered audio alone.
 */
#include "modules/Songs.h"

#include "support/AudioFiles.h"

namespace zv::test
{
juce::String clickSong()
{
    return juce::String (R"(
        <Zentrova>
          <PARAM id="safety_limit" value="0"/>
          <SampleList><Row row_id="50" filename="CLICK" length="4"/></SampleList>
          <PitchList><Row row_id="50" pitch="0"/></PitchList>
          <FilterList><Row row_id="50" filter_type="0"/></FilterList>
          <EffectList><Row row_id="50"/></EffectList>
          <AmplitudeList>
            <Row row_id="50" gain="0" amp_attack="0" amp_hold="1" amp_sustain="1" amp_release="0" fixed_length="1"/>
          </AmplitudeList>
        </Zentrova>)")
        .replace ("CLICK", writeWav ("click.wav", 64, 0.5f, 48000.0));
}

juce::String busySong()
{
    // The step is the phase in radians added per frame, so 0.03 gives a cycle of some 209 frames.
    // The inner lambda keeps its own copy, as it outlives the call to tone.
    const auto tone = [] (float step) { return [step] (int frame) { return 0.4f * std::sin (step * (float) frame); }; };

    return juce::String (R"(
        <Zentrova>
          <PARAM id="filter_type" value="4"/> <PARAM id="filter_cutoff" value="110"/> <PARAM id="arp_mode" value="1"/>
          <PARAM id="delay_send" value="30"/> <PARAM id="delay_time" value="90"/>
          <PARAM id="reverb_send" value="20"/> <PARAM id="plate_send" value="20"/>
          <SampleList>
            <Row row_id="50" filename="LOW" length="4" insert_type="4"/>
            <Row row_id="101" filename="HIGH" length="2" insert_type="2" play_mode="1"/>
          </SampleList>
          <Modulation><Destination type="0" lfo_num="1" dest_id="3" depth="1" range_min="-1" range_max="1"/></Modulation>
          <PitchList><Row row_id="50" pitch="0"/><Row row_id="101" pitch="7"/><Row row_id="152" pitch="-5"/></PitchList>
          <FilterList><Row row_id="50" filter_type="1" filter_cutoff="100" filter_res="0.3"/></FilterList>
          <EffectList><Row row_id="50"/></EffectList>
          <AmplitudeList>
            <Row row_id="50" gain="0" amp_attack="0.1" amp_hold="0.5" amp_sustain="1" amp_release="0.2" fixed_length="1"/>
          </AmplitudeList>
        </Zentrova>)")
        .replace ("LOW", writeWav ("low.wav", 20000, tone (0.03f)))
        .replace ("HIGH", writeWav ("high.wav", 20000, tone (0.11f)));
}

std::vector<int> onsetsOf (const juce::AudioBuffer<float>& audio)
{
    constexpr int shortestSilence = 100;

    std::vector<int> onsets;

    // The exchange runs only for a sample above the threshold: it stores that position and hands
    // back the loud one before it. After a click from 0 to 63, sound at 6000 comes 5937 samples
    // later and is an onset. Starting at -100 lets sound at sample 0 count.
    for (int i = 0, lastSound = -shortestSilence; i < audio.getNumSamples(); ++i)
        if (std::abs (audio.getSample (0, i)) > 1.0e-4f && i - std::exchange (lastSound, i) >= shortestSilence)
            onsets.push_back (i);

    return onsets;
}

float peakOf (const juce::AudioBuffer<float>& audio)
{
    return audio.getMagnitude (0, audio.getNumSamples());
}
} // namespace zv::test
