#include "engine/EffectsChain.h"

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
}

void EffectsChain::reset()
{
    filter.reset();
    delay.reset();
    reverb.reset();
    plate.reset();
}

void EffectsChain::beginBlock (int numSamples, double newTickSamples)
{
    tickSamples = newTickSamples;
    masterGain = decibelsToGain (parameters.gain->get());

    filter.beginBlock (numSamples);
    delay.setPingPong (parameters.delay_pingpong->get());
    delayTime.beginBlock (parameters.delay_time->get(), numSamples);
    delayFeedback.beginBlock (parameters.delay_feedback->get(), numSamples);
    limiterHold.beginBlock (parameters.safety_limit_hold->get() / 1000.0f, numSamples);
    limiterRelease.beginBlock (parameters.safety_limit_release->get() / 1000.0f, numSamples);
    setUpReverbs();
}

void EffectsChain::setUpReverbs()
{
    const auto modulated = [this] (float value, Slot slot)
    { return (float) limit (value + modulator.sum (slot), 0.0, 1.0); };

    reverb.setParameters (
        { .roomSize = modulated (parameters.reverb_size->get(), Slot::reverbSize),
          .damping = modulated (parameters.reverb_damping->get(), Slot::reverbDamping),
          .wetLevel = 1.0f,
          .dryLevel = 0.0f,
          .width = modulated (parameters.reverb_width->get(), Slot::reverbWidth),
          .freezeMode = modulated (parameters.reverb_freeze->get() ? 1.0f : 0.0f, Slot::reverbFreeze) });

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
    std::array<Frame, maxRunLength> reverbStorage, plateStorage;
    const auto reverbSend = std::span (reverbStorage).first (frames.size());
    const auto plateSend = std::span (plateStorage).first (frames.size());
    const auto gain = isRunning ? masterGain : 1.0f;

    filter.process (frames, modulator.getRunSums(), isRunning);
    takeSend (frames, reverbSend, stepReverbSend, Slot::reverbSend, gain);
    takeSend (frames, plateSend, stepPlateSend, Slot::plateSend, gain);
    addEchoes (frames, gain);
    applyLimiter (frames);

    addScaled (reverbSend, frames, fractionOf (parameters.reverb_send));
    reverberate (reverbSend);
    addScaled (frames, reverbSend, 1.0f);

    addScaled (plateSend, frames, fractionOf (parameters.plate_send));
    plate.process (plateSend);
    addScaled (frames, plateSend, 1.0f);
}

void EffectsChain::takeSend (std::span<const Frame> source, std::span<Frame> send, double stepLevel, Slot slot,
                             float gain) const
{
    const auto toLevel = [=] (double routed) { return (float) limit (stepLevel + routed, 0.0, 1.0) * gain; };
    const auto levels = combine (source.size(), toLevel, modulator.getRunSums()[slot]);

    for (size_t i = 0; i < source.size(); ++i)
        send[i] = source[i] * levels[i];
}

void EffectsChain::addEchoes (std::span<Frame> frames, float gain)
{
    const auto length = frames.size();
    const auto& sums = modulator.getRunSums();

    std::array<Frame, maxRunLength> send;
    takeSend (frames, send, fractionOf (parameters.delay_send) + stepDelaySend, Slot::delaySend, 1.0f);

    const auto toSamples = [this] (double set, double routed) { return delaySamples (set + routed); };
    const auto lengths = combine (length, toSamples, delayTime.next (length), sums[Slot::delayTime]);
    const auto feedbacks = combine (length, std::plus(), delayFeedback.next (length), sums[Slot::delayFeedback]);

    for (size_t i = 0; i < length; ++i)
    {
        delay.setDelay (lengths[i]);
        delay.setFeedback ((float) feedbacks[i]);
        frames[i] = (frames[i] + delay.process (send[i])) * gain;
    }
}

int EffectsChain::delaySamples (double time) const
{
    const auto milliseconds = limit (time, 1.0, 10000.0);

    if (! parameters.delay_sync->get())
        return wholeSamples (sampleRate / 1000.0 * milliseconds);

    const auto division = Parameters::delayDivision ((float) milliseconds);
    const auto straight = division.sixteenths() * 4.0 * tickSamples;
    return wholeSamples (division.isDotted() ? straight * 1.5 : division.isTriplet() ? straight * 2.0 / 3.0 : straight);
}

void EffectsChain::applyLimiter (std::span<Frame> frames)
{
    const auto holds = limiterHold.next (frames.size()), releases = limiterRelease.next (frames.size());

    if (! parameters.safety_limit->get())
        return;

    for (size_t i = 0; i < frames.size(); ++i)
    {
        limiter.setHoldTime ((float) holds[i]);
        limiter.setReleaseTime ((float) releases[i]);
        frames[i] = limiter.process (frames[i]);
    }
}

void EffectsChain::reverberate (std::span<Frame> frames)
{
    for (auto& frame : frames)
        reverb.processStereo (&frame.left, &frame.right, 1);
}
} // namespace zv
