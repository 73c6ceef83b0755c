/*
 * Creates the host parameters in their fixed order and defines how their values read in the host.
 * Each goes through LayoutBuilder, which gives ownership to the layout and returns a plain pointer
 * for the matching field, while the LFOs make their own. The text functions at the top are stored
 * inside the parameters and run whenever a host asks for a text, so they work from the value
 * alone, except for the delay time, which also looks at the sync switch.
 */
#include "engine/Parameters.h"

#include "engine/ParameterFactories.h"

namespace zv
{
namespace
{
// One decimal, so 0.5 reads as 50.0%. Values above 1 simply pass 100%, as the delay feedback does
// at 1.1.
juce::String percentText (float proportion)
{
    return fixedText (100.0f * proportion, 1) + "%";
}

juce::String signedPercentText (float proportion)
{
    return plusSign (proportion) + percentText (proportion);
}

// For values that are percentages already; wholePercentText scales a proportion first and then
// comes here.
juce::String sendText (float percent)
{
    return wholeText (percent) + "%";
}

juce::String wholePercentText (float proportion)
{
    return sendText (100.0f * proportion);
}

juce::String macroText (float value)
{
    return plusSign (value) + wholePercentText (value);
}

// Each limit belongs to the larger size: 0.3 is Medium and 0.6 is Large.
juce::String reverbSizeText (float size)
{
    return size < 0.3f ? "Small" : size < 0.6f ? "Medium" : "Large";
}

// Exactly 1000 still reads in Hz, as 1000.0Hz, and 16000 reads as 16.0kHz.
juce::String frequencyText (float hz)
{
    return hz > 1000.0f ? fixedText (hz / 1000.0f, 1) + "kHz" : fixedText (hz, 1) + "Hz";
}

juce::String predelayText (float seconds)
{
    return fixedText (1000.0f * seconds, 1) + "ms";
}

// The same number has two meanings: free, 250 reads as 250.0ms and 1500 as 1.50s; synced, its
// place between 1 and 10000 picks a note length.
juce::String delayTimeText (float ms, bool synced)
{
    if (synced)
        return Parameters::delayDivision (ms).text();

    return ms < 1000.0f ? fixedText (ms, 1) + "ms" : fixedText (ms / 1000.0f, 2) + "s";
}

// Returns a function that carries its two settings by value. With 100 and 2, as for the hold time,
// 30 reads as 30.0ms, 150 as 150ms and 500 as 0.50s.
hwk::Factories::ValueText limiterTimeText (float wholeFromMs, int decimalsOfSeconds)
{
    return [=] (float ms)
    {
        if (ms >= 500.0f)
            return fixedText (ms / 1000.0f, decimalsOfSeconds) + "s";

        return (ms < wholeFromMs ? fixedText (ms, 1) : wholeText (ms)) + "ms";
    };
}

/** Appends parameters to a layout and hands back the pointer to each. */
struct LayoutBuilder
{
    // The pointer has to be read before the move empties the unique_ptr. It stays good afterwards
    // because only ownership moves, not the parameter, and it lasts as long as the owner keeps the
    // parameter.
    template <typename Parameter>
    Parameter* add (std::unique_ptr<Parameter> parameter)
    {
        auto* pointer = parameter.get();
        layout.add (std::move (parameter));
        return pointer;
    }

    // The version is JUCE's version hint, by which Audio Units order parameters ahead of their
    // IDs. Changing the hint of an existing parameter would therefore reorder it there, even with
    // its place in this layout unchanged.
    auto* number (const char* id, const char* name, const juce::NormalisableRange<float>& range, float defaultValue,
                  hwk::Factories::ValueText text, int version = 1)
    {
        return add (hwk::Factories::floatParamFactory ({ id, version }, name, range, defaultValue, std::move (text)));
    }

    auto* toggle (const char* id, const char* name, bool defaultValue, int version = 1)
    {
        return add (std::make_unique<juce::AudioParameterBool> (juce::ParameterID { id, version }, name, defaultValue));
    }

    // The parameter's value is an index into the choices, so their order carries meaning:
    // inserting or moving an entry changes what a stored index selects.
    auto* choice (const char* id, const char* name, const juce::StringArray& choices, int defaultIndex = 0)
    {
        return add (
            std::make_unique<juce::AudioParameterChoice> (juce::ParameterID { id, 1 }, name, choices, defaultIndex));
    }

    juce::AudioProcessorValueTreeState::ParameterLayout layout;
};
} // namespace

// Hosts store automation by these IDs and some by this order, so neither may change.
juce::AudioProcessorValueTreeState::ParameterLayout Parameters::createParameterLayout()
{
    // Unit, bipolar, percent, audibleHz and limiterMs have no step size, so their values are
    // continuous; ranges written out with a third number snap to it.
    const juce::NormalisableRange<float> unit { 0.0f, 1.0f }, bipolar { -1.0f, 1.0f }, percent { 0.0f, 100.0f },
        audibleHz { 20.0f, 20000.0f }, limiterMs { 0.1f, 1000.0f };

    LayoutBuilder make;

    gain = make.number ("gain", "Master Gain", { -60.0f, 12.0f, 0.1f }, 0.0f, decibelsText);
    auto_machine = make.toggle ("auto_machine", "Auto-Machine", true);
    timing = make.choice ("timing", "Timing", { "Straight", "Triplet", "Dotted" });
    filter_offset = make.number ("filter_offset", "Filter Offset", bipolar, 0.0f, signedPercentText);
    filter_range = make.choice ("filter_range", "Filter Offset Range", { "Narrow", "Medium", "Wide" }, 1);

    macro_1 = make.number ("macro_1", "Macro 1", bipolar, 0.0f, macroText);
    macro_2 = make.number ("macro_2", "Macro 2", bipolar, 0.0f, macroText);
    macro_3 = make.number ("macro_3", "Macro 3", bipolar, 0.0f, macroText);
    macro_4 = make.number ("macro_4", "Macro 4", bipolar, 0.0f, macroText);

    filter_type = make.choice ("filter_type", "Global Filter Type",
                               { "Off", "12dB Low Pass", "12dB Band Pass", "12dB High Pass", "24dB Low Pass",
                                 "24dB Band Pass", "24dB High Pass" });
    filter_cutoff = make.add (
        hwk::Factories::filterCutoffParamFactory ("filter_cutoff", "Global Filter Cutoff", 0.0f, 140.0f, 70.0f));
    filter_res = make.add (hwk::Factories::filterResonanceParamFactory ("filter_res", "Global Filter Resonance"));
    filter_drive = make.number ("filter_drive", "Global Filter Drive", { 0.0f, 11.0f, 0.1f }, 0.0f, wholeText);
    filter_env_source =
        make.choice ("filter_env_source", "Global Filter Envelope Source", { "None", "Amplitude", "Pitch", "Filter" });
    filter_env_amount = make.number ("filter_env_amount", "Global Filter Envelope Amount", { -1.0f, 1.0f, 0.001f },
                                     0.0f, signedPercentText);

    arp_mode = make.choice ("arp_mode", "Arpeggiator Mode", { "Off", "Up", "Down", "Up/Down", "Up/Down2", "Random" });
    arp_oct = make.add (std::make_unique<juce::AudioParameterInt> (juce::ParameterID { "arp_oct", 1 },
                                                                   "Arpeggiator Octave Range", 0, 3, 0));

    // Five LFOs with eight parameters each take 40 consecutive places. They go straight to the
    // layout, as there are no fields here to receive pointers, and the order of the arguments is
    // the host order.
    for (auto& lfo : lfos)
        make.layout.add (lfo.createResetParameter(), lfo.createAmountParameter(), lfo.createSpeedParameter(),
                         lfo.createSyncParameter(), lfo.createShapeParameter(), lfo.createSlewParameter(),
                         lfo.createUniPolarParameter(), lfo.createOffsetParameter());

    delay_send = make.number ("delay_send", "Delay Send", percent, 0.0f, sendText);
    reverb_send = make.number ("reverb_send", "Reverb Send", percent, 0.0f, sendText);
    plate_send = make.number ("plate_send", "Plate Send", percent, 0.0f, sendText, 3);

    // The lambda reads delay_sync, which is only set two statements further on, so the text must
    // not be asked for before then. It also holds this, so the Parameters object must outlive the
    // parameter and stay at its address.
    delay_time = make.number ("delay_time", "Delay Time", { 1.0f, 10000.0f, 0.1f }, 1000.0f,
                              [this] (float ms) { return delayTimeText (ms, delay_sync->get()); });
    delay_feedback = make.number ("delay_feedback", "Delay Feedback", { 0.0f, 1.1f }, 0.5f, percentText);
    delay_sync = make.toggle ("delay_sync", "Delay Tempo Sync", false);
    delay_pingpong = make.toggle ("delay_pingpong", "Delay Ping Pong", false);

    reverb_size = make.number ("reverb_size", "Reverb Size", unit, 0.5f, reverbSizeText);
    reverb_damping = make.number ("reverb_damping", "Reverb Damping", unit, 0.0f, percentText);
    reverb_width = make.number ("reverb_width", "Reverb Width", unit, 0.666f, wholePercentText);
    reverb_freeze = make.toggle ("reverb_freeze", "Reverb Freeze", false);

    // The proportion reaches 2, so the text runs from 0.0% to 200.0%.
    plate_size = make.number ("plate_size", "Plate Size", { 0.0f, 2.0f, 0.01f }, 1.0f, percentText, 3);
    plate_decay = make.number ("plate_decay", "Plate Decay", { 0.0f, 1.0f, 0.01f }, 0.5f, percentText, 3);
    plate_damping = make.number ("plate_damping", "Plate Damping", audibleHz, 16000.0f, frequencyText, 3);
    plate_lowpass = make.number ("plate_lowpass", "Plate Lowpass", audibleHz, 16000.0f, frequencyText, 3);
    plate_predelay = make.number ("plate_predelay", "Plate Pre-delay", { 0.0f, 0.1f, 0.001f }, 0.0f, predelayText, 3);

    safety_limit = make.toggle ("safety_limit", "Safety Limiter", true, 2);
    safety_limit_hold =
        make.number ("safety_limit_hold", "Limiter Hold Time", limiterMs, 30.0f, limiterTimeText (100.0f, 2), 2);
    safety_limit_release =
        make.number ("safety_limit_release", "Limiter Release Time", limiterMs, 150.0f, limiterTimeText (10.0f, 1), 2);

    // A member is not moved implicitly on return, and the layout cannot be copied because it owns
    // its parameters through unique_ptrs.
    return std::move (make.layout);
}
} // namespace zv
