#pragma once

#include "engine/DoubleBuffer.h"
#include "engine/voices/NoteBase.h"

#include <memory>
#include <vector>

namespace zv
{
/** All voices of both kinds, and which of them sound. Audio thread, unless it says otherwise. */
class VoicePool
{
public:
    static constexpr size_t voicesPerKind = 31;

    VoicePool();

    /** Stops every voice and gives it its memory. While no block is being processed. */
    void prepare (double sampleRate);

    bool hasFreeVoice (PlayMode mode) const { return ! freeVoices[kindFor (mode)].empty(); }

    /** Starts a free voice of the kind that the mode needs, and releases the one started before. When few voices of
        that kind are left free, the oldest insert tail of that kind makes room.
    */
    void start (PlayMode, const Note&);

    /** No voice sounds, nor will until the next start. */
    bool isSilent() const { return activeVoices.empty(); }

    void releaseAll();
    void stopAll();

    /** Fades every voice out at once, in a few milliseconds: short enough to be heard as an instant stop. */
    void chokeAll();

    /** Adds one run of all voices to the mix, and then frees those that have finished within it. The offset is on
        the cutoff scale.
    */
    void render (std::span<Frame> mix, const SlotSignals& sums, const Signal<>& filterOffset);

    /** Publishes the voices that sound. */
    void endBlock();

    // As of the end of the last block. Any thread but the audio thread.
    bool hasActiveVoices() const { return anyActive; }
    std::vector<VoicePosition> getVoicePositions();

private:
    static constexpr size_t numKinds = 2;
    static size_t kindFor (PlayMode mode) { return isStretching (mode) ? 1 : 0; }

    /** Tails are cut short to keep this many voices of a kind free: enough for the steps that may come while a cut
        tail fades. */
    static constexpr size_t voicesKeptFree = 4;

    struct ActiveVoice
    {
        NoteBase* voice;
        size_t kind;
    };

    struct Positions
    {
        std::array<VoicePosition, numKinds * voicesPerKind> items;
        size_t size = 0;
    };

    void freeFinishedVoices();
    void makeRoom (size_t kind);

    std::array<std::vector<std::unique_ptr<NoteBase>>, numKinds> voices;
    std::array<std::vector<NoteBase*>, numKinds> freeVoices;
    std::vector<ActiveVoice> activeVoices; // oldest first
    FilterTuning tuning;
    int chokeSamples = 1;

    DoubleBuffer<Positions> positions;
    juce::CriticalSection positionReaderLock;
    std::atomic<bool> anyActive { false };
};
} // namespace zv
