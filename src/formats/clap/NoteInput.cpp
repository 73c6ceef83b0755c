/*
 * Turns CLAP notes and MIDI events into one MIDI buffer and remembers for each channel and key
 * whether a note is held, and under which id. Note-ons pass through start() and note-offs through
 * end(), which keep that table in step with the buffer. Once isFull() is true, all but the
 * note-offs of held notes are dropped, so the caller has to play the buffer and call advance()
 * before adding more.
 */
#include "formats/clap/NoteInput.h"

namespace zv::clap
{
namespace
{
bool matches (int wanted, int actual)
{
    return wanted == abi::wildcard || wanted == actual;
}

/** At least 1, because CLAP has note-ons of velocity 0 and MIDI takes those for note-offs. */
juce::uint8 toMidiVelocity (double velocity)
{
    // 0.25 gives 31.75, rounded to 32, while 0.001 rounds to 0 and is raised to 1.
    return static_cast<juce::uint8> (
        std::max (1, velocity > 0.0 ? juce::roundToInt (std::min (velocity, 1.0) * 127.0) : 0));
}
} // namespace

NoteInput::NoteInput()
{
    // Both need the room, because advance() swaps them.
    midi.ensureSize (reservedBytes);
    spare.ensureSize (reservedBytes);
}

void NoteInput::add (const abi::NoteEvent& event, int samplePosition)
{
    if (! matches (event.portIndex, 0))
        return;

    const auto channel = event.channel == abi::wildcard ? 0 : event.channel;

    if (event.header.type != abi::EventType::noteOn)
        endMatching (event, samplePosition);
    else if (juce::isPositiveAndBelow (channel, numChannels) && juce::isPositiveAndBelow (event.key, numKeys))
        start (channel, event.key, toMidiVelocity (event.velocity), event.noteId, samplePosition);

    if (event.header.type == abi::EventType::noteChoke && ! isFull())
        midi.addEvent (noteChoke::message.data(), (int) noteChoke::message.size(), samplePosition);
}

void NoteInput::add (const abi::MidiEvent& event, int samplePosition)
{
    constexpr int firstChannelStatus = 0x80, firstSystemStatus = 0xf0;
    const auto status = event.data[0];

    if (event.portIndex != 0 || status < firstChannelStatus || status >= firstSystemStatus)
        return;

    // Data bytes have only seven bits; with the top bit set, one would read as a status.
    const juce::uint8 bytes[] { status, static_cast<juce::uint8> (event.data[1] & 0x7f),
                                static_cast<juce::uint8> (event.data[2] & 0x7f) };
    const juce::MidiMessage message (bytes, juce::MidiMessage::getMessageLengthFromFirstByte (status));
    const auto channel = message.getChannel() - 1;

    // A note-on of velocity 0 is not one to JUCE and takes the note-off branch.
    if (message.isNoteOn())
        start (channel, message.getNoteNumber(), message.getVelocity(), abi::wildcard, samplePosition);
    else if (message.isNoteOff())
        end (channel, message.getNoteNumber(), samplePosition);
    else if (! isFull())
        midi.addEvent (message, samplePosition);
}

void NoteInput::advance (int numSamples)
{
    spare.clear();
    // After 512 samples an event at 511 is dropped, one at 512 moves to 0 and one at 520 to 8.
    spare.addEvents (midi, numSamples, -1, -numSamples);
    midi.swapWith (spare);
}

void NoteInput::reset()
{
    midi.clear();
    heldNoteIds.fill (std::nullopt);
}

void NoteInput::start (int channel, int key, juce::uint8 velocity, std::int32_t noteId, int samplePosition)
{
    if (isFull())
        return;

    // Recorded only once there is room, so a dropped note-on leaves no held note that could claim
    // a reserved note-off.
    heldNoteId (channel, key) = noteId;
    midi.addEvent (juce::MidiMessage::noteOn (channel + 1, key, velocity), samplePosition);
}

void NoteInput::end (int channel, int key, int samplePosition)
{
    // The exchange empties the slot even when the buffer is full. A held note thus uses the
    // reserve once, and a repeated note-off finds nothing held and is dropped.
    if (std::exchange (heldNoteId (channel, key), std::nullopt).has_value() || ! isFull())
        midi.addEvent (juce::MidiMessage::noteOff (channel + 1, key), samplePosition);
}

void NoteInput::endMatching (const abi::NoteEvent& event, int samplePosition)
{
    // A note that began without an id can still be ended by its key, whatever id comes with that.
    const auto matchesId = [&event] (std::int32_t id)
    { return matches (event.noteId, id) || (id == abi::wildcard && event.key != abi::wildcard); };

    // With id 7 and key 60, a note on that key held under 7 or without an id ends, but one held
    // under 5 goes on.
    for (int channel = 0; channel < numChannels; ++channel)
        if (matches (event.channel, channel))
            for (int key = 0; key < numKeys; ++key)
                if (const auto id = heldNoteId (channel, key); id && matches (event.key, key) && matchesId (*id))
                    end (channel, key, samplePosition);
}

std::optional<std::int32_t>& NoteInput::heldNoteId (int channel, int key)
{
    return heldNoteIds[static_cast<size_t> (channel * numKeys + key)];
}
} // namespace zv::clap
