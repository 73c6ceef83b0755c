#pragma once

#include "engine/LFOwithParameters.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

namespace zv
{
/** The 76 host parameters as the engine reaches them, each under its ID.

    The parameter tree owns them; the pointers are null until createParameterLayout has run. Their values are
    atomic, so any thread may read them.
*/
struct Parameters
{
    /** Makes the parameters in host order and points the fields at them. Called once. */
    juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

    /** The note length that a delay time, 1 to 10000, stands for while the delay is synced. */
    static NoteDivision delayDivision (float delayTime) noexcept
    {
        return NoteDivision::atProportion ((delayTime - 1.0f) / 9999.0f);
    }

    juce::AudioParameterFloat* gain = nullptr; // dB
    juce::AudioParameterBool* auto_machine = nullptr;
    juce::AudioParameterChoice* timing = nullptr;
    juce::AudioParameterFloat* filter_offset = nullptr;
    juce::AudioParameterChoice* filter_range = nullptr;

    juce::AudioParameterFloat *macro_1 = nullptr, *macro_2 = nullptr, *macro_3 = nullptr, *macro_4 = nullptr;

    juce::AudioParameterChoice* filter_type = nullptr;
    juce::AudioParameterFloat* filter_cutoff = nullptr;
    juce::AudioParameterFloat* filter_res = nullptr;
    juce::AudioParameterFloat* filter_drive = nullptr;
    juce::AudioParameterChoice* filter_env_source = nullptr;
    juce::AudioParameterFloat* filter_env_amount = nullptr;

    juce::AudioParameterChoice* arp_mode = nullptr;
    juce::AudioParameterInt* arp_oct = nullptr;

    std::array<hwk::Legacy::LFOwithParameters, 5> lfos { { { "LFO 1", "lfo1", 15.0f, 100.0f, 0.1f },
                                                           { "LFO 2", "lfo2", 30.0f, 100.0f, 0.5f },
                                                           { "LFO 3", "lfo3", 120.0f, 100.0f, 1.0f },
                                                           { "LFO 4", "lfo4", 300.0f, 100.0f, 2.0f },
                                                           { "LFO 5", "lfo5", 900.0f, 100.0f, 5.0f } } };

    juce::AudioParameterFloat *delay_send = nullptr, *reverb_send = nullptr, *plate_send = nullptr; // percent

    juce::AudioParameterFloat* delay_time = nullptr; // ms
    juce::AudioParameterFloat* delay_feedback = nullptr;
    juce::AudioParameterBool* delay_sync = nullptr;
    juce::AudioParameterBool* delay_pingpong = nullptr;

    juce::AudioParameterFloat* reverb_size = nullptr;
    juce::AudioParameterFloat* reverb_damping = nullptr;
    juce::AudioParameterFloat* reverb_width = nullptr;
    juce::AudioParameterBool* reverb_freeze = nullptr;

    juce::AudioParameterFloat* plate_size = nullptr;
    juce::AudioParameterFloat* plate_decay = nullptr;
    juce::AudioParameterFloat* plate_damping = nullptr;  // Hz
    juce::AudioParameterFloat* plate_lowpass = nullptr;  // Hz
    juce::AudioParameterFloat* plate_predelay = nullptr; // seconds

    juce::AudioParameterBool* safety_limit = nullptr;
    juce::AudioParameterFloat* safety_limit_hold = nullptr;    // ms
    juce::AudioParameterFloat* safety_limit_release = nullptr; // ms
};
} // namespace zv
