#include "engine/voices/VoicePool.h"

#include "engine/voices/StandardNote.h"
#include "engine/voices/StretchNote.h"

namespace zv
{
namespace
{
/** Whether at some sample after the first, both signals hold the value of the sample before. */
bool standStillTogether (const Signal<>& first, const Signal<>& second, size_t length)
{
    for (size_t i = 1; i < length; ++i)
        if (standStillTogetherAt (first, second, i))
            return true;

    return false;
}
} // namespace

VoicePool::VoicePool()
{
    for (size_t i = 0; i < voicesPerKind; ++i)
    {
        voices[kindFor (PlayMode::forwards)].push_back (std::make_unique<StandardNote>());
        voices[kindFor (PlayMode::stretchForwards)].push_back (std::make_unique<StretchNote>());
    }

    activeVoices.reserve (numKinds * voicesPerKind);
    stopAll(); // which also gives the free lists all the room they will ever need
}

void VoicePool::prepare (double sampleRate)
{
    constexpr double chokeSeconds = 0.004; // long enough not to click
    chokeSamples = std::max (1, (int) std::lround (chokeSeconds * sampleRate));
    tuning.prepare (sampleRate);

    for (const auto& kind : voices)
        for (const auto& voice : kind)
            voice->prepare (sampleRate);

    stopAll();
    endBlock();
}

void VoicePool::start (PlayMode mode, const Note& note)
{
    jassert (hasFreeVoice (mode));

    if (! activeVoices.empty())
        activeVoices.back().voice->release();

    const auto kind = kindFor (mode);
    activeVoices.push_back ({ freeVoices[kind].back(), kind });
    freeVoices[kind].pop_back();
    activeVoices.back().voice->start (note);

    if (freeVoices[kind].size() < voicesKeptFree)
        makeRoom (kind);
}

void VoicePool::makeRoom (size_t kind)
{
    for (const auto& active : activeVoices)
        if (active.kind == kind && active.voice->cutTailShort())
            return;
}

void VoicePool::releaseAll()
{
    for (const auto& active : activeVoices)
        active.voice->release();
}

void VoicePool::chokeAll()
{
    for (const auto& active : activeVoices)
        active.voice->choke (chokeSamples);
}

void VoicePool::stopAll()
{
    activeVoices.clear();

    for (size_t kind = 0; kind < numKinds; ++kind)
    {
        freeVoices[kind].clear();

        for (const auto& voice : voices[kind])
            freeVoices[kind].push_back (voice.get());
    }
}

void VoicePool::render (std::span<Frame> mix, const SlotSignals& sums, const Signal<>& filterOffset)
{
    if (isSilent())
        return;

    const auto cutoffShift = combine (mix.size(), std::plus(), sums[Slot::cutoff], filterOffset);
    const auto pitchPowers = combine (mix.size(), NoteBase::routedPitchPower, sums[Slot::pitch]);

    const VoiceControls controls { sums, cutoffShift, pitchPowers, tuning,
                                   standStillTogether (cutoffShift, sums[Slot::resonance], mix.size()) };

    // Oldest first, as each voice adds to the mix; two at a time, so that their filters run side by side.
    for (size_t i = 0; i < activeVoices.size(); i += 2)
        if (i + 1 < activeVoices.size())
            NoteBase::renderTogether (*activeVoices[i].voice, *activeVoices[i + 1].voice, mix, controls);
        else
            activeVoices[i].voice->render (mix, controls);

    freeFinishedVoices();
}

/** The one place where a voice ends. Right after each run, so that a voice is free again at the sample where its
    tail ends, whatever the host's blocks. */
void VoicePool::freeFinishedVoices()
{
    const auto isFinished = [] (const ActiveVoice& active) { return active.voice->isFinished(); };

    for (const auto& active : activeVoices)
        if (isFinished (active))
            freeVoices[active.kind].push_back (active.voice);

    std::erase_if (activeVoices, isFinished);
}

void VoicePool::endBlock()
{
    freeFinishedVoices();

    anyActive = ! activeVoices.empty();
    positions.publish (
        [this] (Positions& spare)
        {
            spare.size = 0;

            for (const auto& active : activeVoices)
                if (active.voice->isSounding())
                    spare.items[spare.size++] = active.voice->getPosition();
        });
}

std::vector<VoicePosition> VoicePool::getVoicePositions()
{
    const juce::ScopedLock lock (positionReaderLock);
    positions.takeUp();

    const auto& [items, size] = positions.current();
    return { items.begin(), items.begin() + (std::ptrdiff_t) size };
}
} // namespace zv
