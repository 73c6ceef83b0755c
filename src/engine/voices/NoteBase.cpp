#include "engine/voices/NoteBase.h"

#include "engine/dsp/FadeOut.h"
#include "engine/dsp/PowerOfTwo.h"
#include "model/Units.h"

#include <cmath>

namespace zv
{
namespace
{
constexpr double pitchEnvelopeSemitones = 36.0;
constexpr double maxOctaves = 16.0; // the note's own and the routes' each, only there to keep the rate finite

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
    noteOctaves = limit (note.semitones / 12.0, -maxOctaves, maxOctaves);
    sweepOctaves = limit (pitchEnvelopeSemitones * note.pitch.envAmount / 12.0, -maxOctaves, maxOctaves);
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
            frame = frame * fadeOutGain (chokeSamplesLeft, chokeSamples);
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
        frames = frames.first (readSample (frames, nextRates (frames.size(), controls.pitchPowers)));

    applyFilter (frames, controls);
    applyGain (frames, controls.sums[Slot::pan]);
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

double NoteBase::routedPitchPower (double semitones)
{
    return PowerOfTwo::of (limit (semitones / 12.0, -maxOctaves, maxOctaves));
}

/** The recorded rate, times 2 to the note's own pitch and its envelope's sweep, times what the routes add (the same
    for every voice, and so worked out once for them all). Within a stage of the envelope, the note's part moves along
    a straight line in octaves.
*/
Signal<> NoteBase::nextRates (size_t length, const Signal<>& pitchPowers)
{
    struct Piece
    {
        size_t offset, count, firstElapsed;
        double startLevel, slope;
    };

    std::array<Piece, EnvelopeBase::numStages> pieces;
    size_t numPieces = 0;

    if (note.pitch.envAmount == 0.0)
        pieces[numPieces++] = { 0, length, 0, 0.0, 0.0 };
    else
        pitchEnvelope->advanceInPieces (
            length, [&] (size_t offset, size_t count, double startLevel, size_t firstElapsed, double slope)
            { pieces[numPieces++] = { offset, count, firstElapsed, startLevel, slope }; });

    const auto lineStart = [this] (const Piece& piece) { return noteOctaves + sweepOctaves * piece.startLevel; };

    // 2 to a steady power is what the ramp gives at each sample of a line that stands still.
    if (numPieces == 1 && pieces[0].slope == 0.0 && pitchPowers.isSteady())
        return recordedRate * PowerOfTwo::of (lineStart (pieces[0])) * pitchPowers[0];

    return Signal<>::filledBy (length,
                               [&] (std::span<double> rates)
                               {
                                   for (const auto& piece : std::span (pieces).first (numPieces))
                                   {
                                       pitchRamp.follow (lineStart (piece), sweepOctaves * piece.slope);
                                       pitchRamp.fill (rates.subspan (piece.offset, piece.count), piece.firstElapsed,
                                                       recordedRate);
                                   }

                                   if (pitchPowers.isSteady())
                                       for (auto& rate : rates)
                                           rate *= pitchPowers[0];
                                   else
                                       for (size_t i = 0; const auto power : pitchPowers.movingValues (length))
                                           rates[i++] *= power;
                               });
}

void NoteBase::applyFilter (std::span<Frame> frames, const VoiceControls& controls)
{
    if (! filter.isOn())
        return;

    const auto length = frames.size();
    const auto& row = note.filter;
    const auto levels = levelsOf (filterEnvelope, row.envAmount, length);
    const auto& resonanceSum = controls.sums[Slot::resonance];

    if (controls.cutoffShift.isSteady() && levels.isSteady() && resonanceSum.isSteady())
        return filter.process (frames, controls.tuning.coefficientsFor (row.cutoff + controls.cutoffShift[0]
                                                                            + maxCutoff * row.envAmount * levels[0],
                                                                        row.resonance + resonanceSum[0]));

    // The sums first, each a loop of its own, so that the one that turns them into coefficients does nothing else.
    std::array<double, maxRunLength> cutoffs, resonances;
    const auto cutoffRun = std::span (cutoffs).first (length), resonanceRun = std::span (resonances).first (length);
    std::fill (cutoffRun.begin(), cutoffRun.end(), row.cutoff);
    std::fill (resonanceRun.begin(), resonanceRun.end(), row.resonance);
    controls.cutoffShift.addTo (cutoffRun);
    levels.addTo (cutoffRun, maxCutoff * row.envAmount);
    resonanceSum.addTo (resonanceRun);

    std::array<StateVariableFilter::Coefficients, maxRunLength> coefficients;
    controls.tuning.coefficientsFor (cutoffRun, resonanceRun, std::span (coefficients).first (length));
    filter.process (frames,
                    Signal<StateVariableFilter::Coefficients> (length, [&] (size_t i) { return coefficients[i]; }));
}

void NoteBase::applyGain (std::span<Frame> frames, const Signal<>& panSum)
{
    const auto length = frames.size();
    const auto toGains = [gain = (float) note.gain] (float balance)
    { return Frame { std::min (1.0f - balance, 1.0f), std::min (1.0f + balance, 1.0f) } * gain; };
    // Limited as a float, which packs twice as many to an operation and gives the same: -1 and 1 are floats too.
    const auto toBalance = [pan = note.pan] (double routedPan)
    { return limit ((float) (pan + routedPan), -1.0f, 1.0f); };
    const auto levels = amplitudeEnvelope->advance (length);

    // The clipper applies the gains in its own pass, in one packed loop for each case, so that none asks at every
    // sample which signals move.
    if (panSum.isSteady())
    {
        const auto gains = toGains (toBalance (panSum[0]));

        if (levels.isSteady())
            return clipper.process (frames, [gains = gains * (float) levels[0]] (size_t) { return gains; });

        return clipper.process (frames, [gains, moving = levels.movingValues (length)] (size_t i)
                                { return gains * (float) moving[i]; });
    }

    std::array<float, maxRunLength> balanceStorage;
    const auto balances = std::span (balanceStorage).first (length);
    std::transform (panSum.movingValues (length).begin(), panSum.movingValues (length).end(), balances.begin(),
                    toBalance);

    if (levels.isSteady())
        return clipper.process (frames,
                                [&, level = (float) levels[0]] (size_t i) { return toGains (balances[i]) * level; });

    clipper.process (frames, [&, moving = levels.movingValues (length)] (size_t i)
                     { return toGains (balances[i]) * (float) moving[i]; });
}
} // namespace zv
