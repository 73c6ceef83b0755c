/*
 * Tests the built CLAP module through its C interface, from the entry point and factory to notes,
 * transport, sleep, reset and state. The ClapEntry tests open the module themselves, while those
 * on ClapModule start with an active plug-in. There, events are queued with addNote() or
 * events.add() and go in with the next process(), which returns the sound and leaves the answer in
 * status. Timing is checked to the sample, as the positions at which clicks begin.
 */
#include "engine/AllocationTrap.h"
#include "host/ClapPlugin.h"
#include "host/EditorWindow.h"
#include "modules/ModuleTest.h"
#include "support/Messages.h"

namespace zv::test
{
namespace
{
namespace abi = clap::abi;
using Type = abi::EventType;

/** The built CLAP module, active at 48 kHz with a click on every sixteenth note. */
class ClapModule : public testing::Test
{
protected:
    ClapModule() { start (clickSong()); }

    // A test that needs another song calls this again on the same plug-in, which is then already
    // active.
    void start (const juce::String& song)
    {
        plugin.setState (host::stateFromXml (*juce::parseXML (song)));
        plugin.activate (48000.0, 30000);
    }

    void addNote (Type type, std::uint32_t time, std::int16_t key)
    {
        // No note ID, port 0, any channel and full velocity. The key may be a wildcard too, which
        // lets one event end notes on any key.
        events.add (
            abi::NoteEvent { clap::headerFor<abi::NoteEvent> (type, time), -1, 0, abi::wildcard, key, 1.0 }.header);
    }

    /** One process call with the events added so far. */
    juce::AudioBuffer<float> process (int numSamples, const abi::TransportEvent* transport = nullptr)
    {
        juce::AudioBuffer<float> block (2, numSamples);

        for (int channel = 0; channel < 2; ++channel)
            std::fill_n (block.getWritePointer (channel), numSamples, 1.0f);

        status = plugin.process (block, events, transport);
        // Event times count from the start of one call, so none may be left over for the next.
        events.clear();
        return block;
    }

    host::ClapPlugin plugin { moduleFile ("clap") };
    host::ClapEventList events;
    abi::ProcessStatus status = abi::ProcessStatus::error; // of the last call
};

using Onsets = std::vector<int>;
} // namespace

TEST (ClapEntry, OffersOnePlugInHoweverOftenItIsInitialised)
{
    const host::ClapModule module (moduleFile ("clap"));
    const auto& entry = module.getEntry();

    // Each turn ends one initialisation and begins another while the module is held, and opens and
    // closes the file once more. The factory has to work after all three.
    for (int i = 0; i < 3; ++i)
    {
        entry.deinit();
        ASSERT_TRUE (entry.init (""));
        const host::ClapModule again (moduleFile ("clap"));
    }

    const auto& factory = module.getFactory();
    ASSERT_EQ (factory.getPluginCount (&factory), 1u);

    const auto& descriptor = *factory.getDescriptor (&factory, 0);
    EXPECT_STREQ (descriptor.id, "com.harlowick.zentrova");
    EXPECT_STREQ (descriptor.version, "1.4.0");
    EXPECT_EQ (juce::StringArray (descriptor.features).joinIntoString (" "), "instrument sampler stereo");

    const host::ClapHost host;
    EXPECT_EQ (entry.getFactory ("clap.preset-discovery-factory/2"), nullptr);
    // The one plug-in has index 0, so 1 is the first index past the end.
    EXPECT_EQ (factory.getDescriptor (&factory, 1), nullptr);
    EXPECT_EQ (factory.createPlugin (&factory, &host.getFunctions(), "com.harlowick.other"), nullptr);

    // A host may drop a plug-in without ever calling init, and destroy has to cope with that.
    const auto* neverInitialised = factory.createPlugin (&factory, &host.getFunctions(), descriptor.id);
    neverInitialised->destroy (neverInitialised);
}

TEST (ClapEntry, ServesAHostWithoutAnyExtension)
{
    const host::ClapModule module (moduleFile ("clap"));
    const host::ClapHost fullHost;

    auto host = fullHost.getFunctions();
    // Only this host's own table is changed. Every request for an extension now gets null, so the
    // plug-in has to manage without timers, file descriptors or any other help.
    host.getExtension = [] (auto*, auto*) -> const void* { return nullptr; };

    const auto* plugin = module.getFactory().createPlugin (&module.getFactory(), &host, "com.harlowick.zentrova");
    ASSERT_TRUE (plugin->init (plugin));

    const auto song = host::stateFromXml (*juce::parseXML (busySong().toXml()));
    juce::MemoryInputStream source (song, false);
    // Gives at most one byte a call, whatever is asked for, and 0 at the end. A load that took a
    // short read for the end would see a single byte.
    const abi::InputStream byteByByte {
        &source, [] (auto* stream, auto* buffer, auto) -> std::int64_t
        { return static_cast<juce::MemoryInputStream*> (stream->context)->read (buffer, 1); }
    };

    EXPECT_TRUE (
        static_cast<const abi::PluginState*> (plugin->getExtension (plugin, "clap.state"))->load (plugin, &byteByByte));
    EXPECT_EQ (plugin->getExtension (plugin, "clap.unheard-of"), nullptr);
    plugin->onMainThread (plugin);
    plugin->destroy (plugin);
}

TEST (ClapEntry, PlaysInAHostThatLendsTimersAndFdsOnlyAfterInit)
{
    // The plug-in would have broken a rule of the host's while it started.
    host::ClapPlugin plugin (moduleFile ("clap"), { .timers = true, .fds = true });
    plugin.setState (host::stateFromXml (*juce::parseXML (busySong().toXml())));

    {
        host::Playback playback (plugin, {});
        EXPECT_GT (peakOf (playback.render (playback.toSamples (0.5), host::heldNote (60))), 0.01f);
    }

    const auto everyTimerWasCalled = [&]
    {
        const auto calls = plugin.getHost().getTimerCalls();
        // all_of is true for an empty range, so a host in which no timer was registered has to be
        // ruled out first.
        return ! calls.empty() && std::ranges::all_of (calls, [] (const auto& entry) { return entry.second > 0; });
    };

    EXPECT_TRUE (waitUntil (everyTimerWasCalled));
    EXPECT_EQ (plugin.getHost().getBrokenRule(), "");
}

TEST_F (ClapModule, WithoutATransportPlaysAt120BpmFromTheNotesOwnSample)
{
    addNote (Type::noteOn, 0, 60);
    addNote (Type::noteOff, 20000, abi::wildcard);
    // A sixteenth at 120 BPM lasts 0.125 s, or 6000 frames. The note ends at 20000, before a fifth
    // click at 24000.
    EXPECT_EQ (clicksOf (process (30000)), (Onsets { 0, 6000, 12000, 18000 }));

    // A plain MIDI note-on for key 60 starts a note just as the CLAP event does, here at frame 77.
    events.add (abi::MidiEvent { clap::headerFor<abi::MidiEvent> (Type::midi, 77), 0, { 0x90, 60, 100 } }.header);
    addNote (Type::noteChoke, 200, 60);
    addNote (Type::noteOn, 1234, 62);
    // The time lies far beyond the block of 2000 frames, but the note-off still has to count: the
    // next block is silent.
    addNote (Type::noteOff, 99999, 62);
    EXPECT_EQ (clicksOf (process (2000)), (Onsets { 77, 1234 }));
    EXPECT_EQ (clicksOf (process (30000)), Onsets {});
}

TEST_F (ClapModule, KeepsANoteThatComesInACallWithoutFrames)
{
    addNote (Type::noteOn, 0, 60);
    process (0);
    // The note waits for the first call that has frames and sounds on its first one.
    EXPECT_EQ (clicksOf (process (1000)), Onsets { 0 });
}

TEST_F (ClapModule, FollowsATempoChangeInsideABlock)
{
    const auto opening = plugin.toEvent ({ 120.0, true, 0, 0.0 });
    // 12000 frames at 120 BPM are half a beat. From there a sixteenth at 240 BPM lasts 3000
    // frames, so the clicks after 12000 come at 15000 and 18000.
    auto change = plugin.toEvent ({ 240.0, true, 12000, 0.5 });
    change.header.time = 12000;

    addNote (Type::noteOn, 0, 60);
    events.add (change.header);
    EXPECT_EQ (clicksOf (process (20000, &opening)), (Onsets { 0, 6000, 12000, 15000, 18000 }));
}

TEST_F (ClapModule, KeepsSteppingOnAHostThatGivesNoSeconds)
{
    auto transport = plugin.toEvent ({});
    // With this flag gone, the position in beats is what the plug-in has left to go by.
    transport.flags &= ~abi::TransportEvent::hasSeconds;

    addNote (Type::noteOn, 0, 60);
    EXPECT_EQ (clicksOf (process (5000, &transport)), Onsets { 0 });

    transport.songPosBeats = plugin.toEvent ({ 120.0, true, 5000, 5000.0 / 24000.0 }).songPosBeats;
    // The block begins at 5000 and the next sixteenth falls on 6000, which is frame 1000 of the
    // block.
    EXPECT_EQ (clicksOf (process (5000, &transport)), Onsets { 1000 });
}

TEST_F (ClapModule, TakesAValueInAProcessCall)
{
    const auto index = plugin.findParameter ("Auto-Machine");
    events.add (clap::paramValueEvent (plugin.getParameters()[(size_t) index].id, 0.0).header);
    addNote (Type::noteOn, 0, 60);

    // With the value at 0 the note no longer repeats; otherwise clicks would follow at 6000, 12000
    // and 18000.
    EXPECT_EQ (clicksOf (process (20000)), Onsets { 0 });
    EXPECT_EQ (plugin.getValue (index), 0.0f);
}

TEST_F (ClapModule, SleepsOnceEverythingHasRungOutAndGoesOnAtTheNextNote)
{
    using enum abi::ProcessStatus;

    // Its echoes and reverbs are silent from the start, but have to find that out first.
    process (4800);
    EXPECT_EQ (status, keepGoing);
    EXPECT_EQ (peakOf (process (3 * 48000)), 0.0f);
    EXPECT_EQ (status, sleep);

    addNote (Type::noteOn, 100, 60);
    EXPECT_EQ (clicksOf (process (4800)), Onsets { 100 });
    EXPECT_EQ (status, keepGoing);

    // The held note steps on by itself, into silence that only sounds like rest.
    EXPECT_EQ (clicksOf (process (3 * 48000)).size(), 24u);
    EXPECT_EQ (status, keepGoing);

    addNote (Type::noteOff, 0, 60);
    process (3 * 48000);
    EXPECT_EQ (status, sleep);

    // A value from the host is taken in, and nothing sounds of it.
    events.add (clap::paramValueEvent (plugin.getParameters()[0].id, 0.0).header);
    EXPECT_EQ (peakOf (process (480)), 0.0f);
    EXPECT_EQ (status, sleep);
}

TEST_F (ClapModule, AChokeStopsANoteAtOnceAndWithoutAClickWhereANoteOffLetsItRing)
{
    constexpr int endTime = 1000, tenMilliseconds = 480;

    // The largest jump between neighbouring samples. A click would show as a jump steeper than any
    // in the tone itself.
    const auto largestStep = [] (Samples samples)
    {
        float step = 0.0f;

        for (size_t i = 1; i < samples.size(); ++i)
            step = std::max (step, std::abs (samples[i] - samples[i - 1]));

        return step;
    };

    Song song;
    song.addSample (sineFile (440.0, 48000), "length='0' free_time='2500' play_mode='2'");
    song.amplitudes = { "fixed_length='0' amp_release='1'" };

    // The note-off is the counter-check: the same song measured in the same way is still loud, so
    // the silence after a choke is the choke's doing.
    for (const auto type : { Type::noteOff, Type::noteChoke })
    {
        start (song.toXml());
        addNote (Type::noteOn, 0, 60);
        const auto sounding = process (4800);
        addNote (type, endTime, 60);
        const auto ending = process (4800);
        const auto silentFrom = endTime + tenMilliseconds;
        const auto afterTenMilliseconds = ending.getMagnitude (silentFrom, ending.getNumSamples() - silentFrom);

        if (type == Type::noteOff)
        {
            EXPECT_GT (afterTenMilliseconds, 0.1f) << "a release of a second";
            continue;
        }

        EXPECT_EQ (afterTenMilliseconds, 0.0f);

        for (int channel = 0; channel < 2; ++channel)
            EXPECT_LE (largestStep (channelOf (ending, channel, 0, silentFrom)),
                       largestStep (channelOf (sounding, channel, 2400)));
    }
}

TEST_F (ClapModule, ResetEndsNotesAndTails)
{
    start (busySong().toXml());
    addNote (Type::noteOn, 0, 60);
    // Shows that the song is audible at all, without which the silence after the reset would prove
    // nothing.
    EXPECT_GT (peakOf (process (20000)), 0.01f);

    plugin.getHandle()->reset (plugin.getHandle());
    EXPECT_LT (peakOf (process (20000)), 1.0e-6f);

    // The reset must leave the plug-in able to play, without another activation.
    addNote (Type::noteOn, 0, 60);
    EXPECT_GT (peakOf (process (20000)), 0.01f);
}

TEST_F (ClapModule, ProcessAndResetNeverTouchTheHeapEvenWithTheEditorOpen)
{
    start (busySong().toXml());
    const host::EditorWindow window (plugin);
    const auto transport = plugin.toEvent ({});
    // Made beforehand, like the events, so that its memory is not counted against the process
    // call.
    Audio block (2, 4000);

    for (const auto& parameter : plugin.getParameters())
        events.add (clap::paramValueEvent (parameter.id, 0.6).header);

    // Floods one block with notes. Integer division puts 2000 events each at frames 0, 1000 and
    // 2000, in rising order. Every 200th event ends all keys, by turns with a note-off and a
    // choke: 199 is a note-off, 399 a choke.
    for (std::uint32_t i = 0; i < 6000; ++i)
    {
        const auto isEnd = i % 200 == 199;
        const auto end = i % 400 == 399 ? Type::noteChoke : Type::noteOff;
        addNote (isEnd ? end : Type::noteOn, i / 2000 * 1000, isEnd ? abi::wildcard : (std::int16_t) (i % 128));
    }

    // Proves that the counter works: making a text does allocate, so the zeros below mean
    // something.
    EXPECT_GT (countHeapCalls ([this] { plugin.getText (0, 0.5f); }), 0);
    EXPECT_EQ (countHeapCalls ([&] { plugin.process (block, events, &transport); }), 0);
    EXPECT_EQ (countHeapCalls ([this] { plugin.getHandle()->reset (plugin.getHandle()); }), 0);
}

TEST_F (ClapModule, SaysWhetherAStateWasMovedAndAsksForARescan)
{
    const auto& extension = plugin.getExtension<abi::PluginState>();
    // Both streams fail at the first call, and the plug-in has to report that instead of success.
    const abi::InputStream brokenInput { nullptr, [] (auto*, auto*, auto) { return std::int64_t { -1 }; } };
    const abi::OutputStream brokenOutput { nullptr, [] (auto*, auto*, auto) { return std::int64_t { -1 }; } };
    const auto state = plugin.getState();
    // Taken after the fixture has set its own state, so that only the loads below are counted.
    const auto rescans = plugin.getHost().numValueRescans;

    EXPECT_FALSE (extension.save (plugin.getHandle(), &brokenOutput));
    EXPECT_FALSE (extension.load (plugin.getHandle(), &brokenInput));
    EXPECT_FALSE (plugin.loadState ({}));
    EXPECT_FALSE (plugin.loadState ({ state.getData(), state.getSize() / 2 }));
    // A refused load has changed no values, so the host is not asked to read them again.
    EXPECT_EQ (plugin.getHost().numValueRescans, rescans);

    EXPECT_TRUE (plugin.loadState (state));
    EXPECT_EQ (plugin.getHost().numValueRescans, rescans + 1);
}
} // namespace zv::test
