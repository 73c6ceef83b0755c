/*
 * Puts states into the built plugin modules through test hosts and compares what the modules save
 * with what went in. A song written as XML goes through setState(), and getState() gives the XML
 * or the bytes to compare. The parameterised tests load the module through their fixture and cover
 * the round trip, automation, parameter values and damaged data. The last two tests choose their
 * modules by name: one passes a state between formats, the other watches how the VST3 module calls
 * its host.
 */
#include "modules/LockingVst3Host.h"
#include "modules/ModuleTest.h"
#include "platform/Folders.h"
#include "support/AudioFiles.h"
#include "support/Watchdog.h"

#include <set>

namespace zv::test
{
namespace
{
/** Every attribute of the stored format, none at its default. */
juce::String fullState()
{
    // Rows 50 and 101 below name these two files, so both must exist before the state is loaded.
    // Row 152 names a file that is not written here, hence its load_error="1".
    writeWav (platform::contentFolder().getChildFile ("Samples/Kicks/k 1.wav").getFullPathName(), 8);
    writeWav (juce::String::fromUTF8 ("Bj\xc3\xb6rk & <\"\xe9\x9f\xb3\">/a b.wav"), 8);

    // The lists are later compared as text, so the attribute order and the form of each number,
    // such as 20.0, must be those the plugin writes. The sample_end of 5000000000 is past
    // 4294967295 and would not survive being held in 32 bits. SCRATCH becomes an absolute path,
    // while {{sample_folder}} must come back just as it stands.
    return juce::String (R"(
<Zentrova macro1_name="Wobble" macro2_name="&#214;ffnung" macro3_name="a &amp; b" macro4_name="" edit_plate="1"
          preset_name="Night &lt;2&gt;" preset_category="Beats" state_dirty="1">
  <PARAM id="gain" value="-6.5"/> <PARAM id="timing" value="2"/> <PARAM id="macro_3" value="-0.25"/>
  <PARAM id="lfo4_slew" value="1200"/> <PARAM id="delay_sync" value="1"/> <PARAM id="plate_lowpass" value="5015"/>
  <SampleList follow_rule="2" step_choice="101">
    <Row row_id="50" filename="{{sample_folder}}/Kicks/k 1.wav" colour="3" follow_rule="4" random_choices="50,152"
         length="0" free_time="72.5" loop_enable="1" loop_length="900" loop_fade="0.25" speed="0.5" stretch_div="20.0"
         sample_start="2" sample_end="5000000000" play_mode="7" tune="-3.5" bpm_enable="1" bpm="174.0"
         gain="-4.5" insert_type="2"
         insert_filter_type="3" insert_filter_freq="88.0" insert_filter_res="0.7" insert_filter_drive="2.5"
         insert_phaser_poles="6" insert_phaser_depth="0.8" insert_phaser_fback="0.3" insert_phaser_freq_min="30.0"
         insert_phaser_freq_max="120.0" insert_phaser_position="0.6"
         insert_delay_time="333.0" insert_delay_feedback="0.45" insert_delay_mix="0.35" insert_delay_pingpong="1"
         insert_reverb_size="0.9" insert_reverb_width="0.4" insert_reverb_damp="0.2" insert_reverb_mix="0.15"
         insert_bitcrush_rate="77.0"/>
    <Row row_id="101" filename="SCRATCH/Bj&#246;rk &amp; &lt;&quot;&#38899;&quot;&gt;/a b.wav"
         follow_rule="5" step_repeat="3"/>
    <Row row_id="152" filename="D:/My Samples/loop.wav" load_error="1" follow_rule="3" random_start="50" random_end="101"/>
  </SampleList>
  <Modulation>
    <Destination type="1" lfo_num="3" macro_num="2" dest_id="4" dest_step="101" depth="-0.75" range_min="-0.5"
                 range_max="0.25" quantise="1"/>
  </Modulation>
  <PitchList follow_rule="3" random_start="50" random_end="50">
    <Row row_id="50" colour="8" follow_rule="1" pitch="-7.0" pitch_attack="0.1" pitch_hold="0.2" pitch_decay="0.3"
         pitch_sustain="0.4" pitch_release="0.5" pitch_env_amount="12.0" fixed_length="1"/>
  </PitchList>
  <FilterList follow_rule="4" random_choices="50">
    <Row row_id="50" filter_attack="0.15" filter_hold="0.25" filter_decay="0.35" filter_sustain="0.45"
         filter_release="0.55" filter_type="2" filter_cutoff="95.5" filter_res="0.65" filter_env_amount="-0.5"
         fixed_length="0"/>
  </FilterList>
  <EffectList follow_rule="0">
    <Row row_id="50" follow_rule="2" step_choice="50" delay_send="10.0" reverb_send="20.0" plate_send="30.0"/>
  </EffectList>
  <AmplitudeList follow_rule="0">
    <Row row_id="101" pan="-0.3" gain="-2.0" amp_attack="0.01" amp_hold="0.02" amp_decay="0.03" amp_sustain="0.9"
         amp_release="1.5" fixed_length="0"/>
  </AmplitudeList>
</Zentrova>)")
        .replace ("SCRATCH", scratchFolder().getFullPathName());
}

juce::MemoryBlock bytesOf (std::string_view text)
{
    return { text.data(), text.size() };
}
} // namespace

using ModuleState = ModuleTest;
ZENTROVA_TEST_EACH_FORMAT (ModuleState);

TEST_P (ModuleState, ComesBackToTheLetter)
{
    const auto written = juce::parseXML (fullState());
    const auto plugin = loadWithState (written->toString());
    const host::Playback playback (*plugin, {});
    const auto saved = host::xmlFromState (plugin->getState());
    ASSERT_NE (saved, nullptr);

    // The fallback "absent" tells a missing attribute from an empty one: macro4_name is "", which
    // a lookup without a fallback would also give for an attribute that was lost.
    for (int i = 0; i < written->getNumAttributes(); ++i)
        EXPECT_EQ (saved->getStringAttribute (written->getAttributeName (i), "absent"), written->getAttributeValue (i));

    // Looked up by id, since the written text sets only six parameters while the plugin saves 76.
    // Comparing floats lets the spelling of a number differ.
    for (const auto* parameter : written->getChildWithTagNameIterator ("PARAM"))
        EXPECT_FLOAT_EQ ((float) saved->getChildByAttribute ("id", parameter->getStringAttribute ("id"))
                             ->getDoubleAttribute ("value"),
                         (float) parameter->getDoubleAttribute ("value"));

    // The 76 parameters come first and the six lists after them, 82 children in all. The written
    // text has 12 children, six of them PARAM, so for i = 0 its child 12 - 6 + 0 = 6 is compared
    // with child 76 of the saved state.
    constexpr int numLists = 6;
    ASSERT_EQ (saved->getNumChildElements(), 76 + numLists);

    for (int i = 0; i < numLists; ++i)
        EXPECT_EQ (saved->getChildElement (76 + i)->toString(),
                   written->getChildElement (written->getNumChildElements() - numLists + i)->toString());

    // The host sees a normalised value: on a scale from -1 to 1, -0.25 becomes (-0.25 + 1) / 2 =
    // 0.375, which a float holds exactly.
    EXPECT_EQ (plugin->getValue (plugin->findParameter ("Macro 3")), 0.375f);
}

// The state is taken before the macro moves to 1.0, and a render comes between the move and the
// restore. The restore has to win and bring back 0.5.
TEST_P (ModuleState, ReplacesAutomationThatCameJustBefore)
{
    const auto plugin = load();
    const auto macro = plugin->findParameter ("Macro 1");
    const auto initial = plugin->getState();
    host::Playback playback (*plugin, {});

    plugin->setValue (macro, 1.0f);
    playback.render (64);
    plugin->setState (initial);

    EXPECT_EQ (plugin->getValue (macro), 0.5f);
}

TEST_P (ModuleState, GivesEveryParameterBackTheValueItWasSavedWith)
{
    const auto plugin = load();
    const auto parameters = plugin->getParameters();
    ASSERT_EQ (parameters.size(), 76u);

    // A switch saves whether it is on, and any value from 0.5 up counts as on.
    std::set<juce::String> switches { "Auto-Machine", "Delay Tempo Sync", "Delay Ping Pong", "Reverb Freeze",
                                      "Safety Limiter" };

    for (int lfo = 1; lfo <= 5; ++lfo)
        for (const auto* name : { " Reset Phase", " Sync", " UniPolar" })
            switches.insert ("LFO " + juce::String (lfo) + name);

    // The values set after saving mean the same to a switch as those saved, but are other numbers.
    const auto oddValue = [] (size_t index) { return index % 2 == 0 ? 0.176023f : 0.6180339f; };
    // 0.176 becomes 0.376 and 0.618 becomes 0.818, so a switch stays on its side of 0.5. A restore
    // that wrote a switch only when it flipped would leave 0.818 where exactly 1.0 is expected.
    const auto otherValue = [&] (size_t index) { return oddValue (index) + 0.2f; };

    for (size_t i = 0; i < parameters.size(); ++i)
        plugin->setValue ((int) i, oddValue (i));

    const auto state = plugin->getState();

    for (size_t i = 0; i < parameters.size(); ++i)
        plugin->setValue ((int) i, otherValue (i));

    plugin->setState (state);

    // The others keep a value on their own scale, at one of its steps where it has steps, as a new instance reads it.
    const auto fresh = load();
    fresh->setState (state);

    for (size_t i = 0; i < parameters.size(); ++i)
    {
        const auto& name = parameters[i].name;
        const auto restored = plugin->getValue ((int) i);

        // Erasing returns 1 only for a name still in the set, so it both picks the branch and
        // crosses the switch off. A renamed switch would land in the other branch, but its old
        // name would stay behind and fail the last check.
        if (switches.erase (name) == 1)
            EXPECT_EQ (restored, oddValue (i) < 0.5f ? 0.0f : 1.0f) << name;
        else
            EXPECT_EQ (restored, fresh->getValue ((int) i)) << name;
    }

    // The message is built only when the check fails, so begin() is not dereferenced on an empty
    // set.
    EXPECT_TRUE (switches.empty()) << *switches.begin() << " is not among the parameters";
}

TEST_P (ModuleState, IsUntouchedByTruncatedEmptyAndForeignData)
{
    const auto other = host::stateFromXml (*juce::parseXML (clickSong()));
    const auto plugin = loadWithState (fullState());
    const host::Playback playback (*plugin, {});
    const auto before = host::xmlFromState (plugin->getState())->toString();

    // In turn: no data, XML without its binary wrapping, another kind of file, a header followed
    // by four 0xff bytes, and a well-formed state whose root tag is foreign.
    std::vector<juce::MemoryBlock> cases {
        {},
        bytesOf ("<Zentrova/>"),
        bytesOf ("RIFF\x24\x08\x01\x01WAVEfmt and so on"),
        bytesOf ("VC2!\xff\xff\xff\xff<Zentrova/>"),
        host::stateFromXml (*juce::parseXML (R"(<OtherSynth gain="3"><PARAM id="gain" value="3"/></OtherSynth>)")),
    };

    // A step of seven limits the number of cases, and the bound leaves even the longest piece at
    // least two bytes short.
    for (size_t length = 1; length < other.getSize() - 1; length += 7)
        cases.emplace_back (other.getData(), length);

    const auto hostile = sourceFolder()
                             .getChildFile ("tests/plugin/fixtures/hostile")
                             .findChildFiles (juce::File::findFiles, false, "*.state");
    // Without this count, a moved folder would yield no files and the test would still pass.
    ASSERT_EQ (hostile.size(), 3);

    for (const auto& file : hostile)
        file.loadFileAsData (cases.emplace_back());

    for (const auto& data : cases)
    {
        const Watchdog watchdog ("Restoring a state of " + std::to_string (data.getSize()) + " bytes");
        plugin->setState (data);
        // Stops at the first difference, because later cases would start from a state that is
        // already wrong.
        ASSERT_EQ (host::xmlFromState (plugin->getState())->toString(), before) << data.getSize() << " bytes";
    }
}

TEST (BothModules, ExchangeTheirStatesByteForByte)
{
    const auto vst3 = host::Plugin::load (moduleFile ("vst3")), clap = host::Plugin::load (moduleFile ("clap"));

    vst3->setState (host::stateFromXml (*juce::parseXML (busySong().toXml())));
    const host::Playback vst3Playback (*vst3, {});

    clap->setState (vst3->getState());
    const host::Playback clapPlayback (*clap, {});

    EXPECT_TRUE (clap->getState() == vst3->getState());
}

TEST (Vst3Module, LoadsAPresetWithoutCallingTheHostBackFromInside)
{
    const auto module = moduleFile ("vst3");
    LockingVst3Host host (module.findChildFiles (juce::File::findFiles, true, "*.so").getFirst());
    const auto gainBefore = host.getNormalisedValue ("Master Gain");

    // As a host keeps the controller in step with a new instance: nothing has changed, and nobody is called.
    host.loadHoldingLock (host::stateFromXml (*juce::parseXML ("<Zentrova/>")));
    host.loadHoldingLock (
        host::stateFromXml (*juce::parseXML (R"(<Zentrova><PARAM id="gain" value="-6.5"/></Zentrova>)")));

    // A call from inside a load could deadlock a host that holds its lock, so neither load may
    // make one.
    EXPECT_EQ (host.getCallsUnderLock(), 0);

    // From -60 to 12 dB: 0 dB before, and -6.5 dB after, at once.
    EXPECT_NEAR (gainBefore, 60.0 / 72.0, 1.0e-6);
    EXPECT_NEAR (host.getNormalisedValue ("Master Gain"), 53.5 / 72.0, 1.0e-6);
    EXPECT_TRUE (host.waitForValuesRestart (5000)) << "the host never heard of the new values";
    // One restart for two loads: the first changed nothing and must not cause one.
    EXPECT_EQ (host.getRestartCount(), 1);
}
} // namespace zv::test
