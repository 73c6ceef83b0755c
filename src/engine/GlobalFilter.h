#pragma once

#include "engine/Parameters.h"
#include "engine/SlotSignals.h"
#include "engine/dsp/ModLadderFilter.h"
#include "engine/dsp/Ramp.h"
#include "engine/dsp/Rest.h"
#include "engine/dsp/StepEnvelope.h"
#include "engine/voices/Note.h"

#include <span>

namespace zv
{
/** The ladder over the sum of the voices, with an envelope that copies one of each step's. Audio thread. */
class GlobalFilter
{
public:
    explicit GlobalFilter (const Parameters& hostParameters) : parameters (hostParameters) {}

    /** While no block is being processed. */
    void prepare (double newSampleRate);

    void reset()
    {
        ladder.reset();
        rest.wake();
    }

    void beginBlock (int numSamples);

    /** Starts the envelope that the source parameter names. Nothing releases it but its own length. */
    void beginStep (const Note&);

    /** Call it for every run: the ramps and the envelope go on while the filter is off or the pattern stands still. */
    /** It may fall asleep at the end of an interval (see Rest). */
    void process (std::span<Frame>, const SlotSignals&, bool isRunning, bool mayRest, bool endsInterval);

    /** Whether silence passes through it unchanged, so that a silent run may skip it. */
    bool isAsleep (bool isRunning) const { return ! isOn || ! isRunning || rest.isAsleep(); }

    /** Moves the envelope and the ramps on as process would, for a silent run while it is asleep. */
    void skip (size_t numSamples);

private:
    const Parameters& parameters;

    ModLadderFilter<float> ladder;
    StepEnvelope envelope;
    Rest rest;
    Ramp cutoff, resonance, drive;
    double sampleRate = 44100.0;
    bool isOn = false;
};
} // namespace zv
