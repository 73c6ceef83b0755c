/*
 * Filters the summed voices with one ladder, whose cutoff, resonance and drive are worked out for
 * each sample from parameter ramps and routed modulation, the cutoff also from an envelope that a
 * step may start. beginBlock has to come before process, as it picks the mode and aims the ramps.
 * Once the ladder has rung out, it is reset and rests until the next sound.
 */
#include "engine/GlobalFilter.h"

#include "engine/dsp/Limits.h"

namespace zv
{
namespace
{
// beginStep casts the parameter's choice index to this type, so the order has to match those
// choices.
enum class EnvelopeSource
{
    none,
    amplitude,
    pitch,
    filter
};

// The type parameter's choices after "Off".
constexpr LadderMode modes[] { LadderMode::lowPass12, LadderMode::bandPass12, LadderMode::highPass12,
                               LadderMode::lowPass24, LadderMode::bandPass24, LadderMode::highPass24 };
} // namespace

void GlobalFilter::prepare (double newSampleRate)
{
    sampleRate = newSampleRate;
    ladder.setSampleRate (sampleRate);
    rest.wake();

    cutoff = Ramp (parameters.filter_cutoff->get());
    resonance = Ramp (parameters.filter_res->get());
    drive = Ramp (parameters.filter_drive->get());
}

void GlobalFilter::beginBlock (int numSamples)
{
    const auto type = parameters.filter_type->getIndex();
    // Choice 0 is off and choice 1 is modes[0]. An index past the six modes counts as off too.
    isOn = type >= 1 && type <= (int) std::size (modes);

    if (isOn)
        ladder.setMode (modes[type - 1]);

    cutoff.beginBlock (parameters.filter_cutoff->get(), numSamples);
    resonance.beginBlock (parameters.filter_res->get(), numSamples);
    drive.beginBlock (parameters.filter_drive->get(), numSamples);
}

void GlobalFilter::beginStep (const Note& note)
{
    switch (EnvelopeSource (parameters.filter_env_source->getIndex()))
    {
        case EnvelopeSource::amplitude: envelope.start (note.amplitude, note.lengthSamples, sampleRate); break;
        case EnvelopeSource::pitch: envelope.start (note.pitch, note.lengthSamples, sampleRate); break;
        case EnvelopeSource::filter: envelope.start (note.filter, note.lengthSamples, sampleRate); break;
        // An envelope that is already running goes on to its end.
        case EnvelopeSource::none: break;
    }
}

void GlobalFilter::skip (size_t numSamples)
{
    // Once over, the envelope stays as it is, however long the rest.
    for (size_t done = 0; done < numSamples && ! envelope->isDone(); done += maxRunLength)
        envelope->advance (std::min (maxRunLength, numSamples - done));

    for (auto* ramp : { &cutoff, &resonance, &drive })
        ramp->skip (numSamples);
}

void GlobalFilter::process (std::span<Frame> frames, const SlotSignals& sums, bool isRunning, bool mayRest,
                            bool endsInterval)
{
    const auto length = frames.size();
    const auto isSilentInput = isSilent (frames);

    if (isSilentInput && isAsleep (isRunning))
        return skip (length);

    // Drawn before the return below, so that envelope and ramps keep time while the filter is off
    // or the pattern has stopped.
    const auto levels = envelope->advance (length);
    const auto cutoffs = cutoff.next (length), resonances = resonance.next (length), drives = drive.next (length);

    if (! isOn || ! isRunning)
        return;

    // Asleep, it is silent until the first sound, and from there on it works as a decayed tail would.
    size_t first = 0;

    if (rest.isAsleep())
    {
        rest.wake();
        first = firstSoundIn (frames);
    }

    const auto toHz =
        [amount = parameters.filter_env_amount->get()] (double set, double routed, double level, double routedAmount)
    {
        // All of it adds up on the cutoff parameter's scale and is limited before it becomes Hz.
        // An amount of 0.5 with 0.8 routed is cut to 1.0, so a level of 0.5 adds half of
        // maxCutoff.
        const auto sweep = level * limit (amount + routedAmount, -1.0, 1.0) * maxCutoff;
        return (float) cutoffToHz (limit (set + routed + sweep, 0.0, maxCutoff));
    };

    const auto hz = combine (length, toHz, cutoffs, sums[Slot::globalCutoff], levels, sums[Slot::globalEnvAmount]);

    for (size_t i = first; i < length; ++i)
    {
        ladder.setCutoffFrequencyHz (hz[i]);
        ladder.setResonance ((float) limit (resonances[i] + sums[Slot::globalResonance][i], 0.0, 1.0));
        // The ladder's drive starts at 1: a setting of 0 gives 1, and no route can take it lower.
        ladder.setDrive ((float) limit (drives[i] + sums[Slot::globalDrive][i] + 1.0, 1.0, 11.0));
        frames[i] = ladder.process (frames[i]);
    }

    // What the ladder keeps is mixed with gains of up to 16 at its output, so it has to be that much quieter.
    if (rest.hasSettled (mayRest && isSilentInput, endsInterval, 0) && ladder.holdsLessThan (silenceLevel / 16.0f))
    {
        ladder.reset();
        rest.fallAsleep();
    }
}
} // namespace zv
