/*
 * Turns the summed voices into output, run by run: beginBlock reads the parameters, beginStep the
 * step's sends, and process takes the frames through filter, echoes and limiter, then adds the
 * returns of reverb and plate. Each effect falls asleep on its own once its tail has died away,
 * and intervalPhase marks the interval ends at which it may do so. The delay line and the ramps
 * move on even then, so that the next sound finds them in the right place.
 */
#include "engine/EffectsChain.h"

#include <limits>
#include <tuple>

namespace zv
{
namespace
{
void addScaled (std::span<Frame> target, std::span<const Frame> source, float gain)
{
    for (size_t i = 0; i < target.size(); ++i)
        target[i] += source[i] * gain;
}

float fractionOf (const juce::AudioParameterFloat* percent)
{
    return limit (percent->get() / 100.0f, 0.0f, 1.0f);
}

bool operator== (const juce::Reverb::Parameters& a, const juce::Reverb::Parameters& b)
{
    return std::tie (a.roomSize, a.damping, a.wetLevel, a.dryLevel, a.width, a.freezeMode)
           == std::tie (b.roomSize, b.damping, b.wetLevel, b.dryLevel, b.width, b.freezeMode);
}

// The reverb's combs and all-passes are all shorter than a tenth of this, and its settings glide over a fiftieth.
constexpr double reverbWindowSeconds = 0.5;

// How often a plate that sounds quiet is searched for anything still ringing in it.
constexpr size_t plateSearchSamples = 4096;
} // namespace

void EffectsChain::prepare (double newSampleRate)
{
    sampleRate = newSampleRate;

    filter.prepare (sampleRate);
    delay.prepare (StereoDelay::longestDelaySamples);
    limiter.setSampleRate (sampleRate);
    plate.setSampleRate (sampleRate);

    // Setting the rate ends the reverb's glides, so it starts out fully wet.
    setUpReverbs();
    reverb.setSampleRate (sampleRate);

    delayTime = Ramp (parameters.delay_time->get());
    delayFeedback = Ramp (parameters.delay_feedback->get());
    wakeAll();
}

void EffectsChain::reset()
{
    filter.reset();
    delay.reset();
    reverb.reset();
    plate.reset();
    wakeAll();
}

void EffectsChain::wakeAll()
{
    intervalPhase = 0;

    for (auto* rest : { &delayRest, &reverbRest, &plateRest })
        rest->wake();

    reverbDecay.restart();
}

bool EffectsChain::isAsleep (bool isRunning) const
{
    // The limiter counts only while it is switched on, as applyLimiter does not run it otherwise.
    return mayRest && filter.isAsleep (isRunning) && delayRest.isAsleep() && reverbRest.isAsleep()
           && plateRest.isAsleep() && (! parameters.safety_limit->get() || limiter.isAtRest());
}

// Reverb and plate need nothing here, since both were reset on falling asleep. The delay line has
// to move, as it may still hold sound beyond the echo's reach.
void EffectsChain::skip (size_t numSamples)
{
    intervalPhase = (intervalPhase + numSamples) % maxRunLength;
    delay.passSilence ((int) numSamples);
    filter.skip (numSamples);

    for (auto* ramp : { &delayTime, &delayFeedback, &limiterHold, &limiterRelease })
        ramp->skip (numSamples);
}

void EffectsChain::beginBlock (int numSamples, double newTickSamples)
{
    // Comes first, because delaySamples below needs it to turn a synced delay into samples.
    tickSamples = newTickSamples;
    masterGain = decibelsToGain (parameters.gain->get());

    filter.beginBlock (numSamples);
    delay.setPingPong (parameters.delay_pingpong->get());
    delayTime.beginBlock (parameters.delay_time->get(), numSamples);
    delayFeedback.beginBlock (parameters.delay_feedback->get(), numSamples);
    limiterHold.beginBlock (parameters.safety_limit_hold->get() / 1000.0f, numSamples);
    limiterRelease.beginBlock (parameters.safety_limit_release->get() / 1000.0f, numSamples);
    setUpReverbs();

    // A sleeping line still holds what an echo of another length reaches.
    if (delayRest.isAsleep() && delay.holdsSound()
        && (delaySamples (parameters.delay_time->get()) != delay.getDelay() || modulator.isRouted (Slot::delayTime)))
        delayRest.wake();
}

void EffectsChain::setUpReverbs()
{
    // Routes add to the setting before the limit, so a freeze that is switched on and a route of
    // -0.6 give 0.4.
    const auto modulated = [this] (float value, Slot slot)
    { return (float) limit (value + modulator.sum (slot), 0.0, 1.0); };

    // Wet only, since process adds the return to frames that still carry the dry sound.
    const juce::Reverb::Parameters settings {
        .roomSize = modulated (parameters.reverb_size->get(), Slot::reverbSize),
        .damping = modulated (parameters.reverb_damping->get(), Slot::reverbDamping),
        .wetLevel = 1.0f,
        .dryLevel = 0.0f,
        .width = modulated (parameters.reverb_width->get(), Slot::reverbWidth),
        .freezeMode = modulated (parameters.reverb_freeze->get() ? 1.0f : 0.0f, Slot::reverbFreeze)
    };

    // The reverb glides to new settings, and that glide has to go on while it is silent.
    if (! (settings == reverb.getParameters()))
    {
        reverb.setParameters (settings);
        reverbRest.wake();
        reverbDecay.restart();
    }

    plate.setParameters (parameters.plate_size->get(), parameters.plate_decay->get(), parameters.plate_predelay->get(),
                         parameters.plate_lowpass->get(), parameters.plate_damping->get());
}

void EffectsChain::beginStep (const Note& note, const EffectStep& sends)
{
    stepDelaySend = sends.delaySend;
    stepReverbSend = sends.reverbSend;
    stepPlateSend = sends.plateSend;
    filter.beginStep (note);
}

void EffectsChain::process (std::span<Frame> frames, bool isRunning)
{
    if (isAsleep (isRunning) && isSilent (frames))
        return skip (frames.size());

    jassert (frames.size() <= roomInInterval());
    intervalPhase = (intervalPhase + frames.size()) % maxRunLength;
    // True only if the run ends exactly where an interval does. A run that crossed the end would
    // step over it, and no effect could fall asleep there.
    const auto endsInterval = intervalPhase == 0;

    std::array<Frame, maxRunLength> reverbStorage, plateStorage;
    const auto reverbSend = std::span (reverbStorage).first (frames.size());
    const auto plateSend = std::span (plateStorage).first (frames.size());
    const auto gain = isRunning ? masterGain : 1.0f;

    filter.process (frames, modulator.getRunSums(), isRunning, mayRest, endsInterval);
    // The step's sends tap the filtered sound before the echoes join it. The frames get the master
    // gain only in addEchoes, so these sends apply it themselves.
    takeSend (frames, reverbSend, stepReverbSend, Slot::reverbSend, gain);
    takeSend (frames, plateSend, stepPlateSend, Slot::plateSend, gain);
    addEchoes (frames, gain, endsInterval);
    applyLimiter (frames);

    // This tap comes after the limiter, and so carries the echoes as well.
    addScaled (reverbSend, frames, fractionOf (parameters.reverb_send));
    reverberate (reverbSend, endsInterval);
    addScaled (frames, reverbSend, 1.0f);

    // By now the frames hold the reverb's return, which therefore feeds the plate too. Swapping
    // the two effects would change the sound.
    addScaled (plateSend, frames, fractionOf (parameters.plate_send));
    platify (plateSend, endsInterval);
    addScaled (frames, plateSend, 1.0f);
}

void EffectsChain::takeSend (std::span<const Frame> source, std::span<Frame> send, double stepLevel, Slot slot,
                             float gain) const
{
    // The gain stays outside the limit: a step level of 0.8 with 0.5 routed is cut to 1.0, and a
    // gain of 0.5 then makes it 0.5.
    const auto toLevel = [=] (double routed) { return (float) limit (stepLevel + routed, 0.0, 1.0) * gain; };
    const auto levels = combine (source.size(), toLevel, modulator.getRunSums()[slot]);

    for (size_t i = 0; i < source.size(); ++i)
        send[i] = source[i] * levels[i];
}

void EffectsChain::addEchoes (std::span<Frame> frames, float gain, bool endsInterval)
{
    const auto length = frames.size();
    const auto& sums = modulator.getRunSums();

    std::array<Frame, maxRunLength> send;
    // Gain 1, because the echoes get the master gain on leaving the line. A change of gain then
    // acts on echoes already under way.
    takeSend (frames, send, fractionOf (parameters.delay_send) + stepDelaySend, Slot::delaySend, 1.0f);

    const auto toSamples = [this] (double set, double routed) { return delaySamples (set + routed); };
    // Drawn before the sleeping case returns, so that the ramps keep pace with the block.
    const auto lengths = combine (length, toSamples, delayTime.next (length), sums[Slot::delayTime]);
    const auto feedbacks = combine (length, std::plus(), delayFeedback.next (length), sums[Slot::delayFeedback]);

    const auto sent = std::span (send).first (length);
    const auto isSilentInput = isSilent (sent);

    if (delayRest.isAsleep())
    {
        auto isSameEcho = true;

        for (size_t i = 0; i < length && isSameEcho; ++i)
            isSameEcho = lengths[i] == delay.getDelay();

        // Silence can be passed over only if the length holds for the whole run, since another
        // length could reach sound that the line still keeps.
        if (isSilentInput && isSameEcho)
        {
            delay.passSilence ((int) length);

            // The frames may hold dry sound although nothing is sent, so they need the gain here
            // too.
            for (auto& frame : frames)
                frame = frame * gain;

            return;
        }

        delayRest.wake();
    }

    auto loudestEcho = 0.0f;

    for (size_t i = 0; i < length; ++i)
    {
        delay.setDelay (lengths[i]);
        delay.setFeedback ((float) feedbacks[i]);

        const auto echo = delay.process (sent[i]);
        loudestEcho = std::max ({ loudestEcho, std::abs (echo.left), std::abs (echo.right) });
        frames[i] = (frames[i] + echo) * gain;
    }

    // Quiet for longer than the echoes reach, all that the line holds is quiet. Growing echoes never die down, unless
    // they are nothing at all.
    const auto quietEcho = delay.getFeedback() <= 1.0f ? silenceLevel : std::numeric_limits<float>::min();
    const auto wasQuiet = mayRest && isSilentInput && loudestEcho < quietEcho;

    // What the line holds beyond the echo's reach stays for a later, longer echo; but an echo that the routes move on
    // at every sample could reach it while nobody looks, so it has to be gone first. A line that has slept before
    // sleeps again once it has written that silence out.
    const auto mayKeep = ! modulator.isRouted (Slot::delayTime) && delay.canPassSilenceCheaply();

    // hasSettled stands first in the condition, so that it is told of every run that gets here,
    // loud ones included.
    if (delayRest.hasSettled (wasQuiet, endsInterval, (size_t) delay.getReachSamples())
        && (mayKeep || ! delay.holdsSound()))
        delayRest.fallAsleep();
}

int EffectsChain::delaySamples (double time) const
{
    const auto milliseconds = limit (time, 1.0, 10000.0);

    if (! parameters.delay_sync->get())
        return wholeSamples (sampleRate / 1000.0 * milliseconds);

    // Synced, the time only picks a division. Two sixteenths at 1000 samples a tick are 8000
    // samples, 12000 if dotted and about 5333 as a triplet.
    const auto division = Parameters::delayDivision ((float) milliseconds);
    const auto straight = division.sixteenths() * 4.0 * tickSamples;
    return wholeSamples (division.isDotted() ? straight * 1.5 : division.isTriplet() ? straight * 2.0 / 3.0 : straight);
}

void EffectsChain::applyLimiter (std::span<Frame> frames)
{
    // Both ramps move on even while the limiter is off, so that they are up to date when it is
    // switched on.
    const auto holds = limiterHold.next (frames.size()), releases = limiterRelease.next (frames.size());

    if (! parameters.safety_limit->get())
        return;

    // Nothing that has let go turns silence into anything else.
    if (mayRest && limiter.isAtRest() && isSilent (frames))
        return limiter.settle();

    for (size_t i = 0; i < frames.size(); ++i)
    {
        limiter.setHoldTime ((float) holds[i]);
        limiter.setReleaseTime ((float) releases[i]);
        frames[i] = limiter.process (frames[i]);
    }
}

void EffectsChain::reverberate (std::span<Frame> frames, bool endsInterval)
{
    // Taken before the reverb overwrites the frames with its output.
    const auto isSilentInput = isSilent (frames);

    if (reverbRest.isAsleep())
    {
        if (isSilentInput)
            return;

        reverbRest.wake();
        reverbDecay.restart();
    }

    // One frame at a time, because JUCE wants each channel in an array of its own, while a frame
    // keeps left and right side by side.
    for (auto& frame : frames)
        reverb.processStereo (&frame.left, &frame.right, 1);

    const auto residue = reverbResidueLevel (reverb.getParameters());

    // The window is counted in whole intervals, and the 1 makes up for rounding down. Were an
    // interval 64 samples, 44100 Hz would give 22050 / 64 + 1 = 345.
    if (reverbDecay.hasRungOut (mayRest && isSilentInput, loudestOf (frames), endsInterval,
                                (size_t) (sampleRate * reverbWindowSeconds) / maxRunLength + 1, residue))
    {
        reverb.reset();
        reverbRest.fallAsleep();
    }
}

void EffectsChain::platify (std::span<Frame> frames, bool endsInterval)
{
    const auto isSilentInput = isSilent (frames);

    if (plateRest.isAsleep())
    {
        if (isSilentInput)
            return;

        // Its modulation stands still while it sleeps, so it is all one whether the silence before a sound is run.
        plateRest.wake();
        // The silent front stays as it is: with the first sound at frame 10 of 32, the plate runs
        // 22 frames.
        frames = frames.subspan (firstSoundIn (frames));
    }

    plate.process (frames);

    if (plateRest.hasSettled (mayRest && isSilentInput && isQuiet (frames), endsInterval, plateSearchSamples))
    {
        // A quiet output does not prove the plate empty, as sound may still be waiting in its
        // predelay, so its contents are searched too. If anything is found, the plate stays awake.
        if (plate.holdsLessThan (silenceLevel))
        {
            plate.reset();
            plateRest.fallAsleep();
        }
        else
            plateRest.keepAwake();
    }
}
} // namespace zv
