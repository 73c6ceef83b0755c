#pragma once

#include "engine/Parameters.h"
#include "engine/SlotSignals.h"
#include "engine/dsp/ModLadderFilter.h"
#include "engine/dsp/Ramp.h"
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

    void reset() { ladder.reset(); }

    void beginBlock (int numSamples);

    /** Starts the envelope that the source parameter names. Nothing releases it but its own length. */
    void beginStep (const Note&);

    /** Call it for every run: the ramps and the envelope go on while the filter is off or the pattern stands still. */
    void process (std::span<Frame>, const SlotSignals&, bool isRunning);

private:
    const Parameters& parameters;

    ModLadderFilter<float> ladder;
    StepEnvelope envelope;
    Ramp cutoff, resonance, drive;
    double sampleRate = 44100.0;
    bool isOn = false;
};
} // namespace zv
