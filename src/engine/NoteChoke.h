#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>

/** A host that speaks CLAP can end a note at once, without its release, and MIDI has no message for that. So the
    plug-in's adapter follows the note-offs of a choke with this message, which travels in order with the MIDI around
    it and never leaves the instrument.
*/
namespace zv::noteChoke
{
inline constexpr std::array<juce::uint8, 5> message { 0xf0, 0x7d, 'Z', 'c', 0xf7 }; // a system-exclusive message

inline bool isChoke (const juce::MidiMessageMetadata& event)
{
    return event.numBytes == (int) message.size() && std::equal (message.begin(), message.end(), event.data);
}
} // namespace zv::noteChoke
