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
EnvelopeBase::Pieces piecesOf (StepEnvelope& envelope, double amount, size_t length)
{
    return amount != 0.0 ? envelope->advanceInPieces (length) : EnvelopeBase::Pieces::still (length, 0.0);
}
} // namespace

void NoteBase::prepare (double newSampleRate)
{
    sampleRate = newSampleRate;
    note = {};
    chokeSamples = 0;
    filter.reset();
    glide.reset (note.filter.cutoff, note.filter.resonance);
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
    glide.reset (note.filter.cutoff, note.filter.resonance);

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
    Run run;

    if (! beginRun (run, mix.size(), controls))
        return;

    filter.process (run.played, run.coefficients);
    endRun (run, mix, controls);
}

void NoteBase::renderTogether (NoteBase& first, NoteBase& second, std::span<Frame> mix, const VoiceControls& controls)
{
    Run firstRun, secondRun;
    const auto firstRuns = first.beginRun (firstRun, mix.size(), controls);
    const auto secondRuns = second.beginRun (secondRun, mix.size(), controls);

    // A voice without a run has no frames played, so its filter has nothing to do.
    StateVariableFilter::processTogether ({ first.filter, firstRun.played, firstRun.coefficients },
                                          { second.filter, secondRun.played, secondRun.coefficients });

    if (firstRuns)
        first.endRun (firstRun, mix, controls);

    if (secondRuns)
        second.endRun (secondRun, mix, controls);
}

bool NoteBase::beginRun (Run& run, size_t length, const VoiceControls& controls)
{
    if (isFinished())
        return false;

    run.frames = std::span (run.storage).first (length);
    run.played = {};
    run.isSounding = isSounding();

    if (! run.isSounding)
        return true;

    run.played = run.frames.first (isPlaying ? amplitudeEnvelope->samplesUntilDone (length) : 0);

    if (! run.played.empty())
        run.played = run.played.first (readSample (run.played, nextRates (run.played.size(), controls.pitchPowers)));

    tuneFilter (run, controls);
    return true;
}

void NoteBase::endRun (Run& run, std::span<Frame> mix, const VoiceControls& controls)
{
    const auto frames = run.frames;
    auto soundFrames = size_t { 0 };

    if (run.isSounding)
        soundFrames = finishPlaying (run, controls);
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

size_t NoteBase::finishPlaying (const Run& run, const VoiceControls& controls)
{
    const auto frames = run.played;
    applyGain (frames, controls.sums[Slot::pan]);
    std::fill (run.frames.begin() + (std::ptrdiff_t) frames.size(), run.frames.end(), Frame {});

    // At the end of its sample the voice is silent, but it sounds until its release has run out.
    auto soundFrames = run.frames.size();

    if (frames.size() < run.frames.size())
    {
        isPlaying = false;
        release();

        const auto rest = run.frames.size() - frames.size();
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
    const auto pieces = piecesOf (pitchEnvelope, note.pitch.envAmount, length);
    const auto lineStart = [this] (const EnvelopeBase::Piece& piece)
    { return noteOctaves + sweepOctaves * piece.startLevel; };

    // 2 to a steady power is what the ramp gives at each sample of a line that stands still.
    if (pieces.isSteady() && pitchPowers.isSteady())
        return recordedRate * PowerOfTwo::of (lineStart (pieces.items[0])) * pitchPowers[0];

    return Signal<>::filledBy (length,
                               [&] (std::span<double> rates)
                               {
                                   for (const auto& piece : pieces)
                                   {
                                       pitchRamp.follow (lineStart (piece), sweepOctaves * piece.slope);
                                       pitchRamp.fill (rates.subspan (piece.offset, piece.count), piece.firstElapsed,
                                                       recordedRate);
                                   }

                                   // Without routes to the pitch the power is 1, which changes nothing.
                                   if (pitchPowers.isSteady() && pitchPowers[0] != 1.0)
                                       for (auto& rate : rates)
                                           rate *= pitchPowers[0];
                                   else if (! pitchPowers.isSteady())
                                       for (size_t i = 0; const auto power : pitchPowers.movingValues (length))
                                           rates[i++] *= power;
                               });
}

void NoteBase::tuneFilter (Run& run, const VoiceControls& controls)
{
    if (! filter.isOn() || run.played.empty())
        return;

    const auto length = run.played.size();
    const auto& row = note.filter;
    const auto depth = maxCutoff * row.envAmount;
    const auto pieces = piecesOf (filterEnvelope, row.envAmount, length);
    const auto& shifts = controls.cutoffShift;
    const auto& resonanceSum = controls.sums[Slot::resonance];
    const auto lineStart = [depth] (const EnvelopeBase::Piece& piece) { return depth * piece.startLevel; };

    // A sample's cutoff is the row's plus the sums, its base, and then the envelope's at its level; the same sums in
    // the same order in the loops below.
    const auto baseAt = [&] (size_t i) { return row.cutoff + shifts[i]; };
    const auto resonanceAt = [&] (size_t i) { return row.resonance + resonanceSum[i]; };

    // While the sums stand still, only the run's first sample can bring new ones.
    const auto isSteady = shifts.isSteady() && resonanceSum.isSteady();
    const auto isFirstExact = isSteady && glide.takeUp (shifts[0], resonanceSum[0]);

    if (isSteady && ! isFirstExact && pieces.isSteady())
    {
        std::array<StateVariableFilter::Coefficients, 1> steady;
        glide.fill (controls.tuning, lineStart (pieces.items[0]), 0.0, 0, steady);
        return run.coefficients.hold (steady[0]);
    }

    run.coefficients.fillWith (
        length,
        [&] (std::span<StateVariableFilter::Coefficients> values)
        {
            if (isSteady)
            {
                for (const auto& piece : pieces)
                    glide.fill (controls.tuning, lineStart (piece), depth * piece.slope, piece.firstElapsed,
                                values.subspan (piece.offset, piece.count));

                if (isFirstExact)
                {
                    std::array<double, 1> level;
                    EnvelopeBase::fillLevels (pieces.items[0], level);
                    values[0] = controls.tuning.coefficientsFor (baseAt (0) + level[0] * depth, resonanceAt (0));
                }

                return;
            }

            // Sums that move are worked out exactly at every sample, in loops that pack, and the glide takes over
            // at the samples where they have not moved since the one before.
            std::array<double, maxRunLength> cutoffs, resonances;
            const auto ofRun = [length] (auto& values) { return std::span (values).first (length); };

            for (const auto& piece : pieces)
                EnvelopeBase::fillLevels (piece, std::span (cutoffs).subspan (piece.offset, piece.count));

            if (shifts.isSteady())
            {
                const auto base = baseAt (0);

                for (size_t i = 0; i < length; ++i)
                    cutoffs[i] = base + cutoffs[i] * depth;
            }
            else
            {
                const auto moving = shifts.movingValues (length);

                for (size_t i = 0; i < length; ++i)
                    cutoffs[i] = row.cutoff + moving[i] + cutoffs[i] * depth;
            }

            resonanceSum.addedTo (row.resonance, ofRun (resonances));
            controls.tuning.coefficientsFor (ofRun (cutoffs), ofRun (resonances), values);

            const auto isStill = [&] (size_t i)
            {
                return i == 0 ? glide.holds (shifts[0], resonanceSum[0])
                              : standStillTogetherAt (shifts, resonanceSum, i);
            };

            // Under routes that move at every sample there are none, which the pool finds out once for all voices.
            if (isStill (0) || controls.sumsMayStandStill)
                for (const auto& piece : pieces)
                    for (size_t k = 0; k < piece.count; ++k)
                        if (const auto i = piece.offset + k; isStill (i))
                        {
                            glide.takeUp (shifts[i], resonanceSum[i]);
                            glide.fill (controls.tuning, lineStart (piece), depth * piece.slope, piece.firstElapsed + k,
                                        values.subspan (i, 1));
                        }

            glide.takeUp (shifts[length - 1], resonanceSum[length - 1]);
        });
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
