#pragma once

#include "engine/GlobalFilter.h"
#include "engine/Modulator.h"
#include "engine/dsp/DecayWatch.h"
#include "engine/dsp/PlateReverb.h"
#include "engine/dsp/Rest.h"
#include "engine/dsp/ReverbResidue.h"
#include "engine/dsp/SafetyLimiter.h"
#include "engine/dsp/StereoDelay.h"

namespace zv
{
/** All that follows the voices: global filter, delay, master gain and limiter, then the returns of the reverb and the
    plate. Audio thread, unless it says otherwise.
*/
class EffectsChain
{
public:
    EffectsChain (const Parameters& hostParameters, const Modulator& modulation)
        : parameters (hostParameters), modulator (modulation)
    {
    }

    /** Allocates, and silences every tail. While no block is being processed. */
    void prepare (double newSampleRate);

    /** Silences every tail without allocating. */
    void reset();

    /** Reads the parameters. */
    void beginBlock (int numSamples, double newTickSamples);

    /** Takes the step's send levels and its envelope. */
    void beginStep (const Note&, const EffectStep&);

    /** Turns one run of the summed voices into output. While the pattern is not running only the tails sound, the
        delay's without the master gain.
    */
    void process (std::span<Frame>, bool isRunning);

    /** How long the next run may be at most: runs must not cross the ends of the fixed intervals at which an effect
        may fall asleep. */
    size_t roomInInterval() const { return maxRunLength - intervalPhase; }

    /** Whether every effect has rung out and stopped working, so that silence in gives silence out at no cost. */
    bool isAsleep (bool isRunning) const;

    /** Moves on as process would with silence in, which it must be asleep for. */
    void skip (size_t numSamples);

    /** Off, every effect works through silence for ever: the reference that resting must not change. */
    void allowRest (bool shouldRest) { mayRest = shouldRest; }

    /** Any thread may read and clear its clip flag. */
    SafetyLimiter& getLimiter() { return limiter; }

private:
    void setUpReverbs();
    int delaySamples (double delayTime) const;

    void takeSend (std::span<const Frame> source, std::span<Frame> send, double stepLevel, Slot, float gain) const;
    void addEchoes (std::span<Frame>, float gain, bool endsInterval);
    void applyLimiter (std::span<Frame>);
    void reverberate (std::span<Frame>, bool endsInterval);
    void platify (std::span<Frame>, bool endsInterval);

    /** Every effect works again from the start of an interval, as after a sound. */
    void wakeAll();

    const Parameters& parameters;
    const Modulator& modulator;

    GlobalFilter filter { parameters };
    StereoDelay delay;
    SafetyLimiter limiter;
    juce::Reverb reverb;
    PlateReverb plate;
    Rest delayRest, reverbRest, plateRest;
    DecayWatch reverbDecay;

    Ramp delayTime, delayFeedback, limiterHold { 0.01 }, limiterRelease { 0.01 };
    double sampleRate = 44100.0, tickSamples = 0.0;
    double stepDelaySend = 0.0, stepReverbSend = 0.0, stepPlateSend = 0.0;
    float masterGain = 1.0f;
    size_t intervalPhase = 0;
    bool mayRest = true;
};
} // namespace zv
