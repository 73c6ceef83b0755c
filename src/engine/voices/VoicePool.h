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

    /** Starts a free voice of the kind that the mode needs, and releases the one started before. */
    void start (PlayMode, const Note&);

    void releaseAll();
    void stopAll();

    /** Fades every voice out at once, in a few milliseconds: short enough to be heard as an instant stop. */
    void chokeAll();

    /** Adds one run of all sounding voices to the mix. The offset is on the cutoff scale. */
    void render (std::span<Frame> mix, const SlotSignals& sums, const Signal<>& filterOffset);

    /** Frees the voices that have finished, and publishes the others. */
    void endBlock();

    // As of the end of the last block. Any thread but the audio thread.
    bool hasActiveVoices() const { return anyActive; }
    std::vector<VoicePosition> getVoicePositions();

private:
    static constexpr size_t numKinds = 2;
    static size_t kindFor (PlayMode mode) { return isStretching (mode) ? 1 : 0; }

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
