#pragma once

#include "engine/GlobalFilter.h"
#include "engine/Modulator.h"
#include "engine/dsp/PlateReverb.h"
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

    /** Any thread may read and clear its clip flag. */
    SafetyLimiter& getLimiter() { return limiter; }

private:
    void setUpReverbs();
    int delaySamples (double delayTime) const;

    void takeSend (std::span<const Frame> source, std::span<Frame> send, double stepLevel, Slot, float gain) const;
    void addEchoes (std::span<Frame>, float gain);
    void applyLimiter (std::span<Frame>);
    void reverberate (std::span<Frame>);

    const Parameters& parameters;
    const Modulator& modulator;

    GlobalFilter filter { parameters };
    StereoDelay delay;
    SafetyLimiter limiter;
    juce::Reverb reverb;
    PlateReverb plate;

    Ramp delayTime, delayFeedback, limiterHold { 0.01 }, limiterRelease { 0.01 };
    double sampleRate = 44100.0, tickSamples = 0.0;
    double stepDelaySend = 0.0, stepReverbSend = 0.0, stepPlateSend = 0.0;
    float masterGain = 1.0f;
};
} // namespace zv
