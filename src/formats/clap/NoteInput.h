#pragma once

#include "engine/NoteChoke.h"
#include "formats/clap/Abi.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <optional>

namespace zv::clap
{
/** Gathers CLAP notes and MIDI events as MIDI for the processor, without allocating. Audio thread. */
class NoteInput
{
public:
    NoteInput();

    /** Takes a note-on, note-off or choke. No voice belongs to a key, so a choke ends its notes as a note-off does,
        and then has the player stop at once whatever sounds if no note is held.
    */
    void add (const abi::NoteEvent&, int samplePosition);
    void add (const abi::MidiEvent&, int samplePosition);

    /** Whether the events gathered should be played before more are added. */
    bool isFull() const { return midi.data.size() >= fullBytes; }

    juce::MidiBuffer& getMidi() { return midi; }

    /** Drops the events of samples that have been played. Those on the next sample stay, now at position 0. */
    void advance (int numSamples);

    /** Forgets the events gathered and the notes held. */
    void reset();

private:
    static constexpr int numChannels = 16, numKeys = 128;
    static constexpr int bytesPerEvent = 9, fullBytes = 1024 * bytesPerEvent;
    static constexpr int chokeBytes = bytesPerEvent - 3 + (int) noteChoke::message.size();

    /** Beyond "full" only note-offs are taken, and there is room for that of every note that can be held, after the
        last event that was taken before.
    */
    static constexpr int reservedBytes =
        fullBytes + numChannels * numKeys * bytesPerEvent + std::max (bytesPerEvent, chokeBytes);

    void start (int channel, int key, juce::uint8 velocity, std::int32_t noteId, int samplePosition);
    void end (int channel, int key, int samplePosition);
    void endMatching (const abi::NoteEvent&, int samplePosition);
    std::optional<std::int32_t>& heldNoteId (int channel, int key);

    juce::MidiBuffer midi, spare;
    std::array<std::optional<std::int32_t>, numChannels * numKeys> heldNoteIds;
};
} // namespace zv::clap
