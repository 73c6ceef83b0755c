/*
 * Checks a module's parameters from the host's side against one table of ids, names, values and
 * texts. The table is written out by hand and the numeric ids are hashed here, so a change in the
 * plug-in that would break saved songs or automation shows up as a difference. The first two tests
 * walk the whole table, by position and by id in the saved state, and the others try typed text,
 * the delay's sync switch and audible automation.
 */
#include "modules/ModuleTest.h"

namespace zv::test
{
namespace
{
// The values are on the scale of the saved state, not the host's scale from 0 to 1. The texts are
// joined by bars in the same order as the values.
struct Expected
{
    juce::String id, name;
    std::array<double, 3> values; // lowest, default, highest
    juce::String texts;           // of those three
};

// The LFOs differ only in their number and speed range. Number 3 gives the id "lfo3_speed" and the
// name "LFO 3 Speed", for example.
std::vector<Expected> lfoParameters (int number, double maxSpeed, double defaultSpeed, const char* speedTexts)
{
    const auto id = "lfo" + juce::String (number), name = "LFO " + juce::String (number);

    return {
        { id + "_reset", name + " Reset Phase", { 0, 0, 1 }, "Song start|Song start|Note on" },
        { id + "_amount", name + " Amount", { -100, 100, 100 }, "-100%|+100%|+100%" },
        { id + "_speed", name + " Speed", { 0, defaultSpeed, maxSpeed }, speedTexts },
        { id + "_sync", name + " Sync", { 0, 0, 1 }, "Off|Off|On" },
        { id + "_shape", name + " Shape", { 0, 1, 4 }, "Sine|Triangle|Random" },
        { id + "_slew", name + " Slew Rate", { 1, 1, 50000 }, "0ms|0ms|1.13s" },
        { id + "_unipolar", name + " UniPolar", { 0, 0, 1 }, "Bipolar|Bipolar|Unipolar" },
        { id + "_offset", name + " Offset", { -100, 0, 100 }, "-100%|0%|+100%" },
    };
}

// The order counts, since the listing test matches entries to the host's parameters by index.
// There are 17 before the LFOs, 8 for each of the five LFOs and 19 after them, which makes 76.
std::vector<Expected> allParameters()
{
    const std::vector<Expected> groups[] {
        {
            { "gain", "Master Gain", { -60, 0, 12 }, "-60.0dB|0.0dB|+12.0dB" },
            { "auto_machine", "Auto-Machine", { 0, 1, 1 }, "Off|On|On" },
            { "timing", "Timing", { 0, 0, 2 }, "Straight|Straight|Dotted" },
            { "filter_offset", "Filter Offset", { -1, 0, 1 }, "-100.0%|0.0%|+100.0%" },
            { "filter_range", "Filter Offset Range", { 0, 1, 2 }, "Narrow|Medium|Wide" },
            { "macro_1", "Macro 1", { -1, 0, 1 }, "-100%|0%|+100%" },
            { "macro_2", "Macro 2", { -1, 0, 1 }, "-100%|0%|+100%" },
            { "macro_3", "Macro 3", { -1, 0, 1 }, "-100%|0%|+100%" },
            { "macro_4", "Macro 4", { -1, 0, 1 }, "-100%|0%|+100%" },
            { "filter_type", "Global Filter Type", { 0, 0, 6 }, "Off|Off|24dB High Pass" },
            { "filter_cutoff", "Global Filter Cutoff", { 0, 70, 140 }, "20Hz|665Hz|22.0kHz" },
            { "filter_res", "Global Filter Resonance", { 0, 0, 1 }, "0%|0%|100%" },
            { "filter_drive", "Global Filter Drive", { 0, 0, 11 }, "0|0|11" },
            { "filter_env_source", "Global Filter Envelope Source", { 0, 0, 3 }, "None|None|Filter" },
            { "filter_env_amount", "Global Filter Envelope Amount", { -1, 0, 1 }, "-100.0%|0.0%|+100.0%" },
            { "arp_mode", "Arpeggiator Mode", { 0, 0, 5 }, "Off|Off|Random" },
            { "arp_oct", "Arpeggiator Octave Range", { 0, 0, 3 }, "0|0|3" },
        },
        lfoParameters (1, 15, 0.1, "0.00 Hz|0.10 Hz|15.00 Hz"),
        lfoParameters (2, 30, 0.5, "0.00 Hz|0.50 Hz|30.00 Hz"),
        lfoParameters (3, 120, 1, "0.00 Hz|1.00 Hz|120.00 Hz"),
        lfoParameters (4, 300, 2, "0.00 Hz|2.00 Hz|300.00 Hz"),
        lfoParameters (5, 900, 5, "0.00 Hz|5.00 Hz|900.00 Hz"),
        {
            { "delay_send", "Delay Send", { 0, 0, 100 }, "0%|0%|100%" },
            { "reverb_send", "Reverb Send", { 0, 0, 100 }, "0%|0%|100%" },
            { "plate_send", "Plate Send", { 0, 0, 100 }, "0%|0%|100%" },
            { "delay_time", "Delay Time", { 1, 1000, 10000 }, "1.0ms|1.00s|10.00s" },
            { "delay_feedback", "Delay Feedback", { 0, 0.5, 1.1 }, "0.0%|50.0%|110.0%" },
            { "delay_sync", "Delay Tempo Sync", { 0, 0, 1 }, "Off|Off|On" },
            { "delay_pingpong", "Delay Ping Pong", { 0, 0, 1 }, "Off|Off|On" },
            { "reverb_size", "Reverb Size", { 0, 0.5, 1 }, "Small|Medium|Large" },
            { "reverb_damping", "Reverb Damping", { 0, 0, 1 }, "0.0%|0.0%|100.0%" },
            { "reverb_width", "Reverb Width", { 0, 0.666, 1 }, "0%|66%|100%" },
            { "reverb_freeze", "Reverb Freeze", { 0, 0, 1 }, "Off|Off|On" },
            { "plate_size", "Plate Size", { 0, 1, 2 }, "0.0%|100.0%|200.0%" },
            { "plate_decay", "Plate Decay", { 0, 0.5, 1 }, "0.0%|50.0%|100.0%" },
            { "plate_damping", "Plate Damping", { 20, 16000, 20000 }, "20.0Hz|16.0kHz|20.0kHz" },
            { "plate_lowpass", "Plate Lowpass", { 20, 16000, 20000 }, "20.0Hz|16.0kHz|20.0kHz" },
            { "plate_predelay", "Plate Pre-delay", { 0, 0, 0.1 }, "0.0ms|0.0ms|100.0ms" },
            { "safety_limit", "Safety Limiter", { 0, 1, 1 }, "Off|On|On" },
            { "safety_limit_hold", "Limiter Hold Time", { 0.1, 30, 1000 }, "0.1ms|30.0ms|1.00s" },
            { "safety_limit_release", "Limiter Release Time", { 0.1, 150, 1000 }, "0.1ms|150ms|1.0s" },
        },
    };

    std::vector<Expected> all;

    for (const auto& group : groups)
        all.insert (all.end(), group.begin(), group.end());

    return all;
}

/** Hosts store automation by this number, so it is worked out here without the framework. */
juce::uint32 hostIdOf (const juce::String& textId, const std::string& format)
{
    // Each step multiplies by 31 and adds a character, wrapping at 32 bits. For "gain" the hash
    // runs 103, 3290, 102095, 3165055.
    juce::uint32 hash = 0;

    for (const auto character : textId.toStdString())
        hash = hash * 31 + (juce::uint32) character;

    // VST3 leaves the upper half of the id range to the host, so the top bit is cleared for that
    // format: 0x80000001 would become 1.
    return format == "vst3" ? hash & 0x7fffffff : hash;
}
} // namespace

using ModuleParameters = ModuleTest;
ZENTROVA_TEST_EACH_FORMAT (ModuleParameters);

TEST_P (ModuleParameters, AreListedInOrderWithTheirIdsAndTexts)
{
    const auto plugin = load();
    const auto listed = plugin->getParameters();
    // An assertion rather than an expectation, because the loop below indexes the list by the
    // table's length.
    ASSERT_EQ (listed.size(), 76u);

    for (int index = 0; const auto& expected : allParameters())
    {
        const auto& parameter = listed[(size_t) index];
        const auto textAt = [&] (float value) { return plugin->getText (index, value); };

        EXPECT_EQ (parameter.name, expected.name);
        EXPECT_EQ (parameter.id, hostIdOf (expected.id, GetParam())) << expected.id;
        // The three texts are asked for at the normalised lowest, default and highest values,
        // without changing the parameter itself.
        EXPECT_EQ (textAt (0.0f) + "|" + textAt (parameter.defaultValue) + "|" + textAt (1.0f), expected.texts)
            << expected.id;
        EXPECT_NEAR (plugin->getValue (index), parameter.defaultValue, 1.0e-6f) << expected.id;
        ++index;
    }
}

TEST_P (ModuleParameters, SpanTheirRangesInTheSavedState)
{
    const auto plugin = load();
    const auto listed = plugin->getParameters();

    // The points 0, 1 and 2 pick the lowest, default and highest value. All parameters are set
    // before the state is read, so one state covers the whole table at each point.
    for (const size_t point : { 0u, 1u, 2u })
    {
        for (int index = 0; const auto& parameter : listed)
            plugin->setValue (index++, std::array { 0.0f, parameter.defaultValue, 1.0f }[point]);

        const auto state = host::xmlFromState (plugin->getState());

        for (const auto& expected : allParameters())
        {
            const auto* stored = state->getChildByAttribute ("id", expected.id);
            ASSERT_NE (stored, nullptr) << expected.id;
            // The tolerance grows with the range, since the value has passed through a normalised
            // float: a highest value of 900 allows an error of 0.0009, and one of 0.1 allows
            // 0.0000001.
            EXPECT_NEAR (stored->getDoubleAttribute ("value"), expected.values[point], 1.0e-6 * expected.values[2])
                << expected.id;
        }
    }
}

TEST_P (ModuleParameters, TakeTypedTextAndFollowTheirSyncSwitch)
{
    const auto plugin = load();
    const auto delayTime = plugin->findParameter ("Delay Time");

    // From -60 to +12 dB is a span of 72 dB, and -24 dB lies 36 dB above the bottom, which is 0.5.
    EXPECT_NEAR (plugin->getValueForText (plugin->findParameter ("Master Gain"), "-24 dB"), 0.5f, 1.0e-6f);
    EXPECT_EQ (plugin->getValueForText (plugin->findParameter ("Timing"), "Triplet"), 0.5f);
    EXPECT_EQ (plugin->getText (delayTime, 0.5f), "5.00s");

    host::Playback playback (*plugin, {});
    plugin->setValue (plugin->findParameter ("Delay Tempo Sync"), 1.0f);
    // A block is rendered between the switch and the question, so the new text is asked for only
    // after processing has run with the switch on.
    playback.render (64);

    EXPECT_EQ (plugin->getText (delayTime, 0.5f), "1 bar Triplet");
}

TEST_P (ModuleParameters, AutomationIsHeard)
{
    const auto plugin = loadWithState (clickSong());
    host::Playback playback (*plugin, {});

    playback.render (3000, host::heldNote (60));
    const auto before = peakOf (playback.render (6000));

    // 40 of the 72 dB above -60 dB gives -20 dB, a tenth of the amplitude, hence the division by
    // 10 below.
    plugin->setValue (plugin->findParameter ("Master Gain"), 40.0f / 72.0f); // -20 dB
    // This stretch is thrown away, to keep the change of gain out of the measured one.
    playback.render (6000);

    // Without this, silence before and after would pass the comparison below.
    EXPECT_GT (before, 0.1f);
    EXPECT_NEAR (peakOf (playback.render (6000)), before / 10.0f, 1.0e-4f);
}
} // namespace zv::test
