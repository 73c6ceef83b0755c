/*
 * Checks how the CLAP adapter translates between a host and the plug-in: notes to MIDI, transport
 * to sample positions, parameter edits in both directions, and editor sizes. The plain tests drive
 * a NoteInput or a PlayHead alone, while the fixture joins a real instance to a test host through
 * one HostLink. Host events wait in an input list until a flush or a process call, and the
 * plug-in's edits come back in that call's output list. Requests to the host go out through
 * link.deliver(), so a test calls it, or has the host's callback do so, before it reads what the
 * host received.
 */
#include "formats/clap/Instance.h"
#include "host/ClapEventList.h"
#include "host/ClapHost.h"
#include "support/Messages.h"
#include "support/Rig.h"
#include "support/Scratch.h"

#include <gtest/gtest.h>

namespace zv::test
{
namespace
{
namespace abi = clap::abi;
using Type = abi::EventType;

constexpr std::uint32_t macroId = 825615486; // the text hash of "macro_1"

// Without an id the event carries the wildcard, so it can match a note by channel and key alone.
// The casts are needed because braces refuse to narrow an int to 16 bits; 128 and 16 still fit,
// which lets tests send keys and channels beyond MIDI's range.
abi::NoteEvent note (Type type, int channel, int key, int id = abi::wildcard, double velocity = 1.0)
{
    return { clap::headerFor<abi::NoteEvent> (type), id, 0, (std::int16_t) channel, (std::int16_t) key, velocity };
}

abi::MidiEvent midi (std::uint8_t status, std::uint8_t first, std::uint8_t second)
{
    return { clap::headerFor<abi::MidiEvent> (Type::midi), 0, { status, first, second } };
}

/** The MIDI gathered so far, as hexadecimal text. */
juce::String takeMidi (clap::NoteInput& input)
{
    juce::StringArray messages;

    for (const auto event : input.getMidi())
        messages.add (juce::String::toHexString (event.data, event.numBytes, 0));

    // Emptying the buffer makes a call show just what came in since the last one; tests also use
    // this to discard their set-up notes.
    input.getMidi().clear();
    return messages.joinIntoString (" ");
}

abi::TransportEvent playingAt (double seconds)
{
    abi::TransportEvent transport {};
    transport.flags = abi::TransportEvent::hasSeconds | abi::TransportEvent::isPlaying;
    // The song position is a fixed-point number of seconds, so it is rounded to the nearest
    // 1/timeFactor. That tiny error is what the play head has to absorb. Tempo and beats stay zero
    // and are not flagged as present.
    transport.songPosSeconds = std::llround (seconds * abi::TransportEvent::timeFactor);
    return transport;
}

/** The adapter round a real processor, with the test in the editor's place. */
class ClapAdapter : public testing::Test
{
protected:
    /** What a flush hands the host about the first macro. */
    juce::String flush()
    {
        // Sends the gathered host events in and turns what comes out into words, such as "begin
        // 0.25 end". The input is cleared afterwards, or the next flush would send the same host
        // values again.
        host::ClapEventList output;
        instance.parameters.flush (input.input, output.output);
        input.clear();

        juce::StringArray words;

        for (size_t i = 0; i < output.size(); ++i)
        {
            // The id is read through the gesture type even when the event is a value, which relies
            // on both types holding paramId at the same place.
            EXPECT_EQ (clap::eventAs<abi::ParamGestureEvent> (output[i]).paramId, macroId);

            if (output[i].type == Type::paramValue)
                words.add (juce::String (clap::eventAs<abi::ParamValueEvent> (output[i]).value));
            else
                words.add (output[i].type == Type::gestureBegin ? "begin" : "end");
        }

        return words.joinIntoString (" ");
    }

    // Makes one gesture however many values it holds, as a mouse drag does. The values are
    // normalised, from 0 to 1.
    void drag (std::initializer_list<float> values)
    {
        macro.beginChangeGesture();

        for (const auto value : values)
            macro.setValueNotifyingHost (value);

        macro.endChangeGesture();
    }

    // The order of these members matters: the link is built from the host's functions and the
    // instance from the link, and destruction runs the other way round. The macro is a reference
    // into the instance's processor.
    host::ClapHost host;
    clap::HostLink link { host.getFunctions() };
    clap::Instance instance { link };
    juce::RangedAudioParameter& macro = *instance.processor.getParameterState().getParameter ("macro_1");
    host::ClapEventList input;
};
} // namespace

TEST (ClapNotes, BecomeMidi)
{
    clap::NoteInput input;

    // A velocity of 0.5 becomes 0x40. Zero and NaN become 1, since a MIDI note-on with velocity 0
    // would mean note-off, and 7.0 is held to 0x7f. Raw MIDI keeps its zero velocity, as in
    // 903d00, but a data byte of 0xff comes out as 7f.
    input.add (note (Type::noteOn, 2, 60, 1, 0.5), 0);
    input.add (note (Type::noteOn, 0, 61, 2, 0.0), 0);
    input.add (note (Type::noteOn, 0, 62, 3, 7.0), 0);
    input.add (note (Type::noteOn, 0, 63, 4, std::nan ("")), 0);
    input.add (midi (0xe0, 0x00, 0x60), 0);
    input.add (midi (0xb0, 0x01, 0xff), 0);
    input.add (midi (0x90, 0x3d, 0x00), 0);
    EXPECT_EQ (takeMidi (input), "923c40 903d01 903e7f 903f01 e00060 b0017f 803d00");

    // None of these can be a short MIDI message: channels end at 15 and keys at 127, a note-on
    // needs a definite key, 0xf0 opens a system exclusive message, and 0x3c lacks the high bit of
    // a status byte.
    input.add (note (Type::noteOn, 16, 60), 0);
    input.add (note (Type::noteOn, 0, 128), 0);
    input.add (note (Type::noteOn, 0, abi::wildcard), 0);
    input.add (midi (0xf0, 1, 2), 0);
    input.add (midi (0x3c, 1, 2), 0);
    EXPECT_EQ (takeMidi (input), "");
}

TEST (ClapNotes, EndByKeyChannelOrId)
{
    constexpr auto any = abi::wildcard;

    const std::pair<abi::NoteEvent, const char*> cases[] {
        { note (Type::noteOff, 0, 60), "803c00" },
        { note (Type::noteOff, any, 60), "803c00 813c00" },
        { note (Type::noteOff, 1, any), "813c00 814000" },
        { note (Type::noteOff, any, any, 8), "813c00" },
        { note (Type::noteOff, 0, 60, 8), "" },
        { note (Type::noteOff, 1, 64, 9), "814000" },
        // A choke is a note-off to the notes, then the player's own message to stop what sounds.
        { note (Type::noteChoke, any, any), "803c00 813c00 814000 f07d5a63f7" },
        { note (Type::noteChoke, 0, 61), "f07d5a63f7" },
    };

    for (const auto& [event, expected] : cases)
    {
        // Three notes sound before every case: key 60 on channel 0 with id 7, key 60 on channel 1
        // with id 8, and key 64 on channel 1 from raw MIDI, without an id. That last one ends when
        // its channel and key are named along with id 9, but not when id 8 comes with wildcards.
        // Channel 0, key 60 and id 8 fit no single note, so nothing ends.
        clap::NoteInput input;
        input.add (note (Type::noteOn, 0, 60, 7), 0);
        input.add (note (Type::noteOn, 1, 60, 8), 0);
        input.add (midi (0x91, 64, 100), 0);
        takeMidi (input);

        input.add (event, 0);
        EXPECT_EQ (takeMidi (input), expected);
    }
}

TEST (ClapNotes, AFloodLeavesNoNoteHanging)
{
    clap::NoteInput input;
    input.add (midi (0x90, 60, 100), 0);

    // The controllers may be thinned out, as the test looks only at the end of the output, but the
    // note-off behind them has to get through.
    for (int i = 0; i < 10'000; ++i)
        input.add (midi (0xb0, 1, 64), 0);

    input.add (midi (0x80, 60, 0), 0);
    EXPECT_TRUE (takeMidi (input).endsWith ("803c00"));
}

TEST (ClapPlayHead, BlocksJoinWhereverTheSongStartsAndJumpsAreFollowed)
{
    constexpr double rate = 44100.0;
    constexpr int blockSize = 61;

    // The starts cover zero, a position between two samples, time before the song's beginning, and
    // one more than six hours in, where rounding errors weigh most.
    for (const auto start : { 0.0, 1000.5, -300.5, 1.0e9 + 0.25 })
    {
        clap::PlayHead playHead;
        playHead.prepare (rate);

        const auto positionAt = [&] (double samples)
        {
            // Follows the order of a real block: take the host's transport, read the position,
            // then advance by the block's length, which tells the play head where the next block
            // is expected.
            const auto transport = playingAt (samples / rate);
            playHead.follow (&transport);

            const auto position = *playHead.getPosition()->getTimeInSamples();
            playHead.advance (blockSize);
            return position;
        };

        const auto first = positionAt (start);
        // Rounding to a whole sample may be off by half a sample; the extra 0.01 leaves room for
        // the fixed-point seconds.
        EXPECT_NEAR ((double) first, start, 0.51);

        // Blocks have to join exactly, with no sample skipped or repeated, although 61 samples at
        // 44100 Hz are no round number of seconds. Rounding every block by itself could slip by
        // one.
        for (int block = 1; block < 1000; ++block)
            ASSERT_EQ (positionAt (start + block * blockSize), first + block * blockSize) << start;

        EXPECT_EQ (positionAt (22050.0), 22050);
        // A jump of a single sample is still a jump: the block that began at 22050 leads to 22111,
        // and the host says 22112.
        EXPECT_EQ (positionAt (22050.0 + blockSize + 1), 22050 + blockSize + 1);
    }
}

TEST_F (ClapAdapter, NotesOnTheSampleOfATransportChangeAreKept)
{
    ASSERT_TRUE (instance.processor.loadPreset (Song().addSample (clickFile (0.5f), "length='1'").toXml(), true));
    ASSERT_TRUE (instance.processor.getController().waitForSamples (60'000));
    instance.renderer.activate (songRate, 6000);

    const auto addAt = [this] (std::uint32_t time, Type type, auto event)
    {
        // Stamps type and time afresh, because playingAt() leaves its header zeroed and note()
        // gives no time.
        event.header = clap::headerFor<decltype (event)> (type, time);
        input.add (event.header);
    };

    // Note and transport share a sample on purpose, with the note first in the list, so the
    // transport change must not wipe out a note that has just arrived.
    addAt (100, Type::noteOn, note (Type::noteOn, 0, 60));
    addAt (100, Type::transport, playingAt (0.0));
    addAt (2000, Type::noteOff, note (Type::noteOff, 0, 60));
    addAt (2000, Type::transport, playingAt (0.0));

    Audio audio (2, 6000);
    float* channels[] { audio.getWritePointer (0), audio.getWritePointer (1) };
    abi::AudioBuffer port { channels, nullptr, 2, 0, 0 };
    host::ClapEventList output;

    // The block itself has no transport and no audio input; the transport arrives through the
    // events alone.
    instance.renderer.process ({ 0, 6000, nullptr, nullptr, &port, 0, 1, &input.input, &output.output });
    // The clicks are 1500 samples apart, so a lost note-off at 2000 would show as another click
    // around 3100.
    EXPECT_EQ (clickTimes (channelOf (audio)), (std::vector { 100, 1600 }));
}

TEST_F (ClapAdapter, AnEditReachesTheHostAsBeginValueEnd)
{
    drag ({ 0.25f, 0.75f });
    link.deliver();

    EXPECT_GT (host.numFlushRequests, 0);
    // The edit is handed over once, so the second flush is empty. No rescan is wanted, as the
    // events already tell the host the value.
    EXPECT_EQ (flush(), "begin 0.25 0.75 end");
    EXPECT_EQ (flush(), "");
    EXPECT_EQ (host.numValueRescans, 0);
}

TEST_F (ClapAdapter, NoGestureIsLostOnAHostThatIsSlowOrFull)
{
    constexpr int numDrags = 400;

    for (int i = 0; i < numDrags; ++i)
        drag ({ 0.25f });

    // This output refuses whatever it is offered. Refused edits have to stay queued for the
    // flushes below.
    const abi::OutputEvents full { nullptr, [] (auto*, auto*) { return false; } };
    instance.parameters.sendEdits (full);

    const auto expected = juce::String::repeatedString ("begin 0.25 end ", numDrags).trim();
    juce::String received;

    // The edits may need several flushes, so the pieces are joined until the text is long enough.
    // Comparing it afterwards also catches lost, doubled or reordered events.
    ASSERT_TRUE (
        waitUntil ([&] { return (received = (received + " " + flush()).trim()).length() >= expected.length(); }));
    EXPECT_EQ (received, expected);
}

TEST_F (ClapAdapter, TheHostsValueReachesListenersAndIsNotEchoed)
{
    const auto& treeValue = *instance.processor.getParameterState().getRawParameterValue ("macro_1");

    macro.beginChangeGesture();
    // Host values are normalised: 5.0 is held to 1.0, while NaN and an unknown id change nothing.
    // The gesture is open meanwhile, so the flush gives its "begin" but must not echo the host's
    // value.
    input.add (clap::paramValueEvent (macroId, 5.0).header);
    input.add (clap::paramValueEvent (macroId, std::nan ("")).header);
    input.add (clap::paramValueEvent (12345, 0.0).header);
    EXPECT_EQ (flush(), "begin");
    EXPECT_EQ (macro.getValue(), 1.0f);

    ASSERT_TRUE (waitUntil ([&] { return treeValue == 1.0f; }));
    macro.endChangeGesture();
    link.deliver();

    EXPECT_EQ (flush(), "end");
    EXPECT_EQ (host.numValueRescans, 0);
}

TEST_F (ClapAdapter, WithoutAnEditorNobodyLooksForTheHostsValuesUntilOneOpens)
{
    const auto& treeValue = *instance.processor.getParameterState().getRawParameterValue ("macro_1");
    runMessagesFor (200);

    input.add (clap::paramValueEvent (macroId, 0.25).header);
    flush();
    EXPECT_EQ (macro.getValue(), 0.25f) << "it sounds at once";
    runMessagesFor (300);
    // The parameter has the new value, but its copy in the state tree waits. Opening an editor
    // brings it up to date at once, without messages: 0.25 on a range from -1 to 1 is -0.5.
    EXPECT_EQ (treeValue, 0.0f);

    instance.parameters.editorOpened();
    EXPECT_EQ (treeValue, -0.5f);
}

TEST_F (ClapAdapter, APresetAsksForARescanAndRecordsNoAutomation)
{
    // Here the host answers a callback request by delivering straight away, so the test need not
    // call deliver() itself.
    host.onCallback = [this] { link.deliver(); };
    ASSERT_TRUE (instance.processor.loadPreset (R"(<Zentrova><PARAM id="macro_1" value="1"/></Zentrova>)", true));

    EXPECT_TRUE (waitUntil ([this] { return host.numValueRescans == 1; }));
    EXPECT_EQ (flush(), "");
}

TEST_F (ClapAdapter, AListEditMarksTheSongAsModified)
{
    host.onCallback = [this] { link.deliver(); };
    // A row in a list is no parameter, so the host learns of the change through a dirty mark.
    instance.processor.getController().addRow (-1, ListType::pitch);

    EXPECT_TRUE (waitUntil ([this] { return host.numDirtyMarks == 1; }));
}

TEST_F (ClapAdapter, TheHostsWindowFollowsTheEditorsSize)
{
    juce::Point<int> requested;
    host.onResize = [&] (int width, int height) { requested = { width, height }; };

    juce::Component window;
    window.setSize (100, 100);
    window.addToDesktop (0);

    // Declared after the window, so the view is destroyed first, while its native parent still
    // exists.
    clap::EditorView view (instance.processor, link);
    view.attachTo ({ abi::Window::nativeApi, window.getWindowHandle() });
    link.deliver();
    // Attaching alone must not ask for a new size; the point is still at its initial 0, 0.
    EXPECT_EQ (requested, juce::Point<int>());

    instance.processor.getActiveEditor()->setSize (500, 400);
    link.deliver();
    EXPECT_EQ (requested, juce::Point (500, 400));

    view.setDisplayScale (1.5);
    link.deliver();
    // The scale alone triggers a request: 500 by 400 at 1.5 is 750 by 600.
    EXPECT_EQ (requested, juce::Point (750, 600));
}
} // namespace zv::test
