#include "engine/voices/NoteBase.h"

#include "model/Units.h"

#include <cmath>

namespace zv
{
namespace
{
constexpr double pitchEnvelopeSemitones = 36.0;
constexpr double maxOctaves = 32.0; // only there to keep the rate finite

/** An envelope that is turned down to nothing need not run, and leaves what it would move standing still. */
Signal<> levelsOf (StepEnvelope& envelope, double amount, size_t length)
{
    return amount != 0.0 ? envelope->advance (length) : Signal<> (0.0);
}
} // namespace

void NoteBase::prepare (double newSampleRate)
{
    sampleRate = newSampleRate;
    note = {};
    chokeSamples = 0;
    filter.reset();
    clipper.reset();
    inserts.prepare (sampleRate);
}

void NoteBase::start (const Note& newNote)
{
    note = newNote;
    chokeSamples = 0;

    // Without a sample there is no sound, and so nothing for an insert to ring on with.
    inserts.start (isSounding() ? note.insert : InsertSettings {});

    if (! isSounding())
        return;

    amplitudeEnvelope.start (note.amplitude, note.lengthSamples, sampleRate);
    pitchEnvelope.start (note.pitch, note.lengthSamples, sampleRate);
    filterEnvelope.start (note.filter, note.lengthSamples, sampleRate);
    filter.setType (note.filter.type);

    recordedRate = note.audio->getSampleRate() / sampleRate;
    playhead = { *note.audio, note.range.position, note.range.isReverse() };
    isPlaying = true;
    beginRange (note.range);
}

void NoteBase::release()
{
    amplitudeEnvelope->release();
    pitchEnvelope->release();
    filterEnvelope->release();
}

void NoteBase::choke (int fadeSamples)
{
    if (! isFinished() && chokeSamples == 0)
        chokeSamples = chokeSamplesLeft = std::max (fadeSamples, 1);
}

void NoteBase::render (std::span<Frame> mix, const VoiceControls& controls)
{
    if (isFinished())
        return;

    std::array<Frame, maxRunLength> storage;
    const auto frames = std::span (storage).first (mix.size());
    auto soundFrames = size_t { 0 };

    if (isSounding())
        soundFrames = play (frames, controls);
    else
        std::fill (frames.begin(), frames.end(), Frame {}); // the insert rings on silence

    const auto numHeard = inserts.process (frames, controls.sums, soundFrames);

    // A choke fades the voice and its insert's tail out together, along half a cosine, which sets out and lands
    // without a bend that would click, and then ends both.
    if (chokeSamples > 0)
    {
        for (auto& frame : frames.first (numHeard))
        {
            chokeSamplesLeft = std::max (chokeSamplesLeft - 1, 0);
            const auto phase = juce::MathConstants<double>::pi * chokeSamplesLeft / chokeSamples;
            frame = frame * (float) (0.5 - 0.5 * std::cos (phase));
        }

        if (chokeSamplesLeft == 0)
        {
            note.audio = nullptr;
            inserts.start ({});
        }
    }

    for (size_t i = 0; i < numHeard; ++i)
        mix[i] += frames[i];
}

size_t NoteBase::play (std::span<Frame> run, const VoiceControls& controls)
{
    auto frames = run.first (isPlaying ? amplitudeEnvelope->samplesUntilDone (run.size()) : 0);

    if (! frames.empty())
        frames = frames.first (readSample (frames, nextRates (frames.size(), controls.sums[Slot::pitch])));

    applyFilter (frames, controls);
    applyGain (frames, controls.sums[Slot::pan]);
    clipper.process (frames);
    std::fill (run.begin() + (std::ptrdiff_t) frames.size(), run.end(), Frame {});

    // At the end of its sample the voice is silent, but it sounds until its release has run out.
    auto soundFrames = run.size();

    if (frames.size() < run.size())
    {
        isPlaying = false;
        release();

        const auto rest = run.size() - frames.size();
        const auto untilDone = amplitudeEnvelope->samplesUntilDone (rest);
        amplitudeEnvelope->advance (rest);

        if (amplitudeEnvelope->isDone())
            soundFrames = frames.size() + untilDone;
    }

    if (amplitudeEnvelope->isDone())
        note.audio = nullptr;

    return soundFrames;
}

Signal<> NoteBase::nextRates (size_t length, const Signal<>& pitchSum)
{
    const auto toRate = [this] (double routed, double envelope)
    {
        const auto semitones = note.semitones + routed + pitchEnvelopeSemitones * note.pitch.envAmount * envelope;
        return std::exp2 (limit (semitones / 12.0, -maxOctaves, maxOctaves)) * recordedRate;
    };

    return combine (length, toRate, pitchSum, levelsOf (pitchEnvelope, note.pitch.envAmount, length));
}

void NoteBase::applyFilter (std::span<Frame> frames, const VoiceControls& controls)
{
    if (! filter.isOn())
        return;

    const auto toCoefficients =
        [row = note.filter, &tuning = controls.tuning] (double shift, double envelope, double resonance)
    {
        return tuning.coefficientsFor (row.cutoff + shift + maxCutoff * row.envAmount * envelope,
                                       row.resonance + resonance);
    };

    filter.process (frames, combine (frames.size(), toCoefficients, controls.cutoffShift,
                                     levelsOf (filterEnvelope, note.filter.envAmount, frames.size()),
                                     controls.sums[Slot::resonance]));
}

void NoteBase::applyGain (std::span<Frame> frames, const Signal<>& panSum)
{
    const auto toGains = [gain = (float) note.gain, pan = note.pan] (double routedPan)
    {
        const auto balance = (float) limit (pan + routedPan, -1.0, 1.0);
        return Frame { std::min (1.0f - balance, 1.0f), std::min (1.0f + balance, 1.0f) } * gain;
    };

    const auto gains = combine (frames.size(), toGains, panSum);
    const auto levels = amplitudeEnvelope->advance (frames.size());

    for (size_t i = 0; i < frames.size(); ++i)
        frames[i] = frames[i] * (gains[i] * (float) levels[i]);
}
} // namespace zv
